#pragma once

#include "platform/core/Event.h"

namespace Scripts::Checking {

// Decides how a stage ends: the finish marker, platform hits, and full holders.
class ICheckingService {
public:
    virtual ~ICheckingService() = default;
    // True when no holder is free and nothing can be cleared.
    virtual bool ShouldFail() const = 0;
    // Raised each time the check kills the ball (a hit or full holders), right after the kill.
    virtual Engine::EventView<> OnBallKilled() = 0;
};

}  // namespace Scripts::Checking
