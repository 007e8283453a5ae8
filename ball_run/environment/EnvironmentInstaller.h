#pragma once

#include "ball_run/environment/EnvironmentConfig.h"
#include "ball_run/environment/EnvironmentService.h"
#include "platform/container/ServiceInstaller.h"

namespace Scripts::Environment {

// Registers the tube's config and binds the environment service, built eagerly.
class EnvironmentInstaller final
    : public Engine::ServiceInstaller<EnvironmentConfig, IEnvironmentService, EnvironmentService,
                                      Engine::Creation::Eager> {};

}  // namespace Scripts::Environment
