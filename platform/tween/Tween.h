#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace Engine {

class TweenManager;
struct TweenRecord;

// A weak handle to a running tween, returned by the Tweens::DO... functions. Options chain:
//   Tweens::DOLocalMove(t, end, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([] { ... });
// Options that shape the start (SetDelay, SetRelative) count when set before the tween's first update,
// which is the next tween phase. Once the tween has ended (completed, killed, or its target destroyed)
// the handle is inert: setters do nothing and queries answer false, even after the pool reuses its slot.
class Tween final {
public:
    Tween() = default;

    // Easing of the tween; Ease::Unset uses the project-wide default.
    Tween& SetEase(Ease ease);
    // Easing with the overshoot of the Back eases (unitless; 1.70158 overshoots by about 10%).
    Tween& SetEase(Ease ease, float overshoot);
    // Easing by a designer's curve, evaluated on normalized time 0..1.
    Tween& SetEase(const AnimationCurve& curve);
    // Seconds to wait before starting; the start values are read when the wait ends.
    Tween& SetDelay(float seconds);
    // Plays loops cycles (-1: forever); Yoyo plays every second cycle backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Treats the end value as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Runs on real time: keeps going while the game's time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    // The id that Tweens::Kill and Tweens::IsTweening match (by default the target).
    Tween& SetId(const void* id);
    // Stops the tween silently when this owner is destroyed.
    Tween& SetLink(std::shared_ptr<LifeToken> life);
    template <class T>
    Tween& SetLink(const Handle<T>& owner) {
        return SetLink(owner.Life());
    }
    // Called once after the last cycle ends (or on Kill(true)).
    Tween& OnComplete(std::function<void()> callback);
    // Called on every update, after the new value has been written.
    Tween& OnUpdate(std::function<void()> callback);

    // Ends the tween; with complete, first jumps to the end value and calls OnComplete.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Not yet ended: waiting, running or paused.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Length of one cycle, in seconds; 0 for an inert handle.
    float Duration() const;

private:
    friend class TweenManager;
    Tween(TweenManager* manager, std::uint32_t slot, std::uint32_t generation);
    TweenRecord* Record() const;

    Handle<TweenManager> _manager;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace Engine
