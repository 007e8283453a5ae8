#pragma once

#include "ball_run/ball/BallView.h"

namespace Scripts::Ball {

// The player's ball: where it is, and its death.
class IBallService {
public:
    virtual ~IBallService() = default;
    // The ball's view: transformCached is the ball's position, snakeTransform the holder snake's anchor.
    virtual BallView& Ball() const = 0;
    // Hides the ball and plays its death effect.
    virtual void KillBall() = 0;
};

}  // namespace Scripts::Ball
