#pragma once

#include "platform/haptics/IHaptics.h"

namespace Engine {

// Haptics through the browser's vibration API: supported where the browser has it (Android's
// browsers; not iOS Safari, nor desktops), each pattern a short sequence of buzzes.
class BrowserHaptics final : public IHaptics {
public:
    BrowserHaptics();

    bool IsSupported() const override { return _supported; }
    void Play(HapticPattern pattern) override;
    EventView<HapticPattern> OnPlayed() override { return _onPlayed; }

private:
    bool _supported;
    Event<HapticPattern> _onPlayed;
};

}  // namespace Engine
