#pragma once

#include "ball_run/playercontrol/PlayerControlConfig.h"
#include "ball_run/playercontrol/PlayerControlService.h"
#include "platform/container/ServiceInstaller.h"

namespace Scripts::PlayerControl {

// Registers the input config and binds the player control service, built eagerly.
class PlayerControlInstaller final
    : public Engine::ServiceInstaller<PlayerControlConfig, IPlayerControlService, PlayerControlService,
                                      Engine::Creation::Eager> {};

}  // namespace Scripts::PlayerControl
