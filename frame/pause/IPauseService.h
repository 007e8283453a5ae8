#pragma once

#include "frame/pause/PauseReason.h"
#include "platform/core/Event.h"

namespace Scripts::Pause {

// The one authority on whether play runs. Owners hold and release their reasons; while any reason
// is held no stage starts or is judged, and while any but the countdown is held the ball takes no
// steering and the joystick stands (the countdown lets the player steer before the ball rolls); while
// any reason but the wait after a finish is held, game time stands (time scale 0) and the music is
// paused where it was. Releasing one reason never lets play go on while another is held.
class IPauseService {
public:
    virtual ~IPauseService() = default;

    // A reason was held (true) or released (false); holding a held reason raises nothing.
    virtual Engine::EventView<PauseReason, bool> OnReasonChanged() = 0;
    // The last reason that stops time was released (the one named): raised before play goes on,
    // so a handler may still hold a reason of its own (a card, the countdown).
    virtual Engine::EventView<PauseReason> OnResuming() = 0;
    // Game time and the music stopped (true) or go on again (false).
    virtual Engine::EventView<bool> OnPausedChanged() = 0;

    virtual void Hold(PauseReason reason) = 0;
    virtual void Release(PauseReason reason) = 0;
    virtual bool IsHeld(PauseReason reason) const = 0;
    // Some reason other than except is held.
    virtual bool IsHeldBesides(PauseReason except) const = 0;
    // Any reason is held: no start, no judging.
    virtual bool IsPlayHeld() const = 0;
    // A reason that holds the steering is held: every reason but the countdown, which lets the player
    // steer while the ball waits to roll.
    virtual bool IsSteeringHeld() const = 0;
    // A reason that stops time is held: time scale 0, music paused.
    virtual bool IsPaused() const = 0;

    // Holds the countdown for the configured seconds of real time, after which it releases itself;
    // does nothing when the countdown is set to 0.
    virtual void StartResumeCountdown() = 0;
    // Seconds left on the countdown; 0 when none runs.
    virtual float CountdownRemaining() const = 0;
    // Seconds the countdown lasts when it starts.
    virtual float CountdownSeconds() const = 0;
};

}  // namespace Scripts::Pause
