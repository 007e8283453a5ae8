#pragma once

#include "platform/haptics/IHaptics.h"

namespace Engine {

// Haptics of a device without a motor to drive: reports the support it is given and only records.
class HeadlessHaptics final : public IHaptics {
public:
    explicit HeadlessHaptics(bool supported) : _supported(supported) {}

    bool IsSupported() const override { return _supported; }
    void Play(HapticPattern pattern) override { _onPlayed.Raise(pattern); }
    EventView<HapticPattern> OnPlayed() override { return _onPlayed; }

private:
    bool _supported;
    Event<HapticPattern> _onPlayed;
};

}  // namespace Engine
