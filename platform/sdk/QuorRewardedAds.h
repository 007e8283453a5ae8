#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"

namespace Engine::Quor {

// Rewarded videos: whether one is available, and showing it.
class QuorRewardedAds final {
public:
    // Whether a rewarded video could be shown now.
    static bool IsReady();
    // Shows a rewarded video at location when one is ready and calls onFinished(completed) once it
    // ends (completed: watched to the end). False, calling nothing, when none could be shown.
    static bool Show(const std::string& location, std::function<void(bool completed)> onFinished);
    // Raised with the new availability whenever it changes.
    static inline Event<bool> ReadyEvent;
};

}  // namespace Engine::Quor
