/*
 * Puts the input config into the container and binds the player control service for eager
 * creation; on load, a config left empty is reported as an error.
 */
#include "ball_run/playercontrol/PlayerControlInstaller.h"

#include "ball_run/playercontrol/PlayerControlService.h"
#include "platform/container/Container.h"

namespace Scripts::PlayerControl {

void PlayerControlInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<PlayerControlConfig>(config);
    container.Bind<IPlayerControlService, PlayerControlService>(Engine::Creation::Eager);
}

void PlayerControlInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a PlayerControlConfig");
}

}  // namespace Scripts::PlayerControl
