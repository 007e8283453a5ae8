#pragma once

#include "platform/core/Event.h"

namespace Scripts::Score {

// Counts the rings the ball has passed.
class IScoreService {
public:
    virtual ~IScoreService() = default;
    // Rings passed, as counted in the last frame.
    virtual int Score() const = 0;
    // Raised in a frame in which the count grew.
    virtual Engine::EventView<> OnPassedRing() = 0;
};

}  // namespace Scripts::Score
