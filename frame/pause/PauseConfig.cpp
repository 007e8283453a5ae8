#include "frame/pause/PauseConfig.h"

#include <cmath>

namespace Scripts::Pause {

// Longer than this the player waits on a number instead of playing.
constexpr float kLongestCountdown = 10.0f;  // seconds

void PauseConfig::OnLoaded(const ErrorSink& error) {
    if (!std::isfinite(resumeCountdown) || resumeCountdown < 0.0f || resumeCountdown > kLongestCountdown)
        error("resumeCountdown", "expected seconds from 0 to 10");
}

}  // namespace Scripts::Pause
