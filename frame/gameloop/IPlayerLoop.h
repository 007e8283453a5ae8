#pragma once

#include "platform/core/Event.h"

namespace Scripts::GameLoop {

// The frame ticks that services subscribe to, so that no service needs to be a scene component.
class IPlayerLoop {
public:
    virtual ~IPlayerLoop() = default;
    // Raised once every frame, with the other frame updates.
    virtual Platform::Event<>& OnUpdateTick() = 0;
    // Raised once every frame, after all frame updates.
    virtual Platform::Event<>& OnLateTick() = 0;
    // Raised once every physics step.
    virtual Platform::Event<>& OnFixedTick() = 0;
};

}  // namespace Scripts::GameLoop
