#pragma once

#include "platform/core/Event.h"

namespace Scripts::Audio {

// One-shot effects: interface taps, play sounds and the stage-end stings; a persistent on/off switch.
class ISfxService {
public:
    virtual ~ISfxService() = default;
    // Raised after every toggle of the switch.
    virtual Engine::EventView<> OnSfxEnabledChanged() = 0;
    virtual bool IsSfxEnabled() const = 0;
    // Flips the switch, stores it and mutes or unmutes the effects.
    virtual void ToggleSfxEnabled() = 0;
    // Plays the positive, negative or purchase tap (silently while effects are off).
    virtual void PlayUiTapPositive() = 0;
    virtual void PlayUiTapNegative() = 0;
    virtual void PlayUiTapPurchase() = 0;
    // Plays a play sound: a tile collected, a group cleared, a ring passed, the ball crashed
    // (silently while effects are off).
    virtual void PlayTileCollected() = 0;
    virtual void PlayGroupCleared() = 0;
    virtual void PlayRingPassed() = 0;
    virtual void PlayBallCrashed() = 0;
};

}  // namespace Scripts::Audio
