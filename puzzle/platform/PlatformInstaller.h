#pragma once

#include "platform/container/ServiceInstaller.h"
#include "puzzle/platform/PlatformConfig.h"
#include "puzzle/platform/PlatformService.h"

namespace Scripts::Platform {

// Registers the ring config and binds the ring service, built eagerly.
class PlatformInstaller final : public Engine::ServiceInstaller<PlatformConfig, IPlatformService,
                                                                PlatformService, Engine::Creation::Eager> {};

}  // namespace Scripts::Platform
