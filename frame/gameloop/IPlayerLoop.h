#pragma once

#include "platform/core/Event.h"

namespace Scripts::GameLoop {

// The frame ticks that services subscribe to, so that no service needs to be a scene component.
class IPlayerLoop {
public:
    virtual ~IPlayerLoop() = default;
    // Raised once every frame, with the other frame updates.
    virtual Engine::EventView<> OnUpdateTick() = 0;
    // Raised once every frame, after all frame updates.
    virtual Engine::EventView<> OnLateTick() = 0;
    // Raised once every physics step.
    virtual Engine::EventView<> OnFixedTick() = 0;
};

}  // namespace Scripts::GameLoop
