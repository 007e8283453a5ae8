/*
 * Puts the ball config and an eagerly created ball service into the container, and reports a
 * missing config when the asset loads.
 */
#include "ball_run/ball/BallInstaller.h"

#include "ball_run/ball/BallService.h"
#include "platform/container/Container.h"

namespace Scripts::Ball {

void BallInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<BallConfig>(config);
    container.Bind<IBallService, BallService>(Engine::Creation::Eager);
}

void BallInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a BallConfig");
}

}  // namespace Scripts::Ball
