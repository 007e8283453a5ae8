#pragma once

#include "platform/haptics/IHaptics.h"

namespace Engine {

// Haptics on a desktop: not supported. GLFW 3.3, our window and input layer, has no gamepad rumble,
// so there is nothing to drive; plays are still reported for tracing.
class DesktopHaptics final : public IHaptics {
public:
    bool IsSupported() const override { return false; }
    void Play(HapticPattern pattern) override { _onPlayed.Raise(pattern); }
    EventView<HapticPattern> OnPlayed() override { return _onPlayed; }

private:
    Event<HapticPattern> _onPlayed;
};

}  // namespace Engine
