#pragma once

#include "frame/gameloop/PlayerLoop.h"
#include "platform/container/ServiceInstaller.h"

namespace Scripts::GameLoop {

// Binds the frame loop, built eagerly and first: every ticking service subscribes to it.
class PlayerLoopInstaller final
    : public Engine::BindingInstaller<IPlayerLoop, PlayerLoop, Engine::Creation::Eager> {};

}  // namespace Scripts::GameLoop
