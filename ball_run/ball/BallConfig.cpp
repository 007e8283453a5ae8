/*
 * Reports a ball config that loads without its prefab.
 */
#include "ball_run/ball/BallConfig.h"

namespace Scripts::Ball {

void BallConfig::OnLoaded(const ErrorSink& error) {
    if (!prefab)
        error("prefab", "expected the ball's template");
}

}  // namespace Scripts::Ball
