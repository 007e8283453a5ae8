#pragma once

namespace Scripts::HapticFeedback {

// Plays the play haptics (a tile collected, the crash) as those things happen; no operations.
class IGameplayHapticsService {
public:
    virtual ~IGameplayHapticsService() = default;
};

}  // namespace Scripts::HapticFeedback
