#pragma once

#include "platform/haptics/HapticPattern.h"

namespace Scripts::HapticFeedback {

class IHapticFeedbackService {
public:
    virtual ~IHapticFeedbackService() = default;
    // Plays type unless haptics are off or paused by the SDK, or (when not forced) within the cool-down.
    virtual void TriggerHaptics(Engine::HapticPattern type, bool force) = 0;
};

}  // namespace Scripts::HapticFeedback
