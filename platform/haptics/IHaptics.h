#pragma once

#include "platform/core/Event.h"
#include "platform/haptics/HapticPattern.h"

namespace Engine {

// The device's haptic motor.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    // Whether the device can play haptic patterns at all.
    virtual bool IsSupported() const = 0;
    // Plays a pattern, with no plain-vibration fall-back; nothing is felt where unsupported.
    virtual void Play(HapticPattern pattern) = 0;
    // Raised on every Play with the pattern asked for, supported or not (the trace's haptic events).
    virtual EventView<HapticPattern> OnPlayed() = 0;
};

}  // namespace Engine
