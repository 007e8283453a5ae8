/*
 * Hands the score config to the container and binds the score service eagerly, so counting does
 * not wait for someone to request IScoreService.
 */
#include "ball_run/score/ScoreInstaller.h"

#include "ball_run/score/ScoreService.h"
#include "platform/container/Container.h"

namespace Scripts::Score {

void ScoreInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<ScoreConfig>(config);
    container.Bind<IScoreService, ScoreService>(Engine::Creation::Eager);
}

void ScoreInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a ScoreConfig");
}

}  // namespace Scripts::Score
