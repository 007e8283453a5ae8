#pragma once

#include "platform/core/Event.h"

namespace Engine::Quor {

// Rewarded videos: only their availability is used by the game.
class QuorRewardedAds final {
public:
    // Whether a rewarded video could be shown now.
    static bool IsReady();
    // Raised with the new availability whenever it changes.
    static inline Event<bool> ReadyEvent;
};

}  // namespace Engine::Quor
