#pragma once

#include "ball_run/ball/BallConfig.h"
#include "ball_run/ball/BallService.h"
#include "platform/container/ServiceInstaller.h"

namespace Scripts::Ball {

// Registers the ball's config and binds the ball service, built eagerly.
class BallInstaller final
    : public Engine::ServiceInstaller<BallConfig, IBallService, BallService, Engine::Creation::Eager> {};

}  // namespace Scripts::Ball
