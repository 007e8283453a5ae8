#pragma once

#include "frame/pause/PauseConfig.h"
#include "frame/pause/PauseService.h"
#include "platform/container/ServiceInstaller.h"

namespace Scripts::Pause {

// Registers the pause config and binds the pause service, built eagerly: it must stand before any
// owner holds a reason, and it mirrors the platform's interruptions from the start.
class PauseInstaller final
    : public Engine::ServiceInstaller<PauseConfig, IPauseService, PauseService, Engine::Creation::Eager> {};

}  // namespace Scripts::Pause
