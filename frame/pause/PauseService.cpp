#include "frame/pause/PauseService.h"

#include "platform/core/Time.h"

namespace Scripts::Pause {

namespace {

// Seconds: a countdown this close to its end is over (sixty frames of 1/60 s add up to a second).
constexpr float kCountdownSlack = 1e-4f;

PauseReason ReasonOf(Engine::Interruption interruption) {
    switch (interruption) {
        case Engine::Interruption::Minimised:
            return PauseReason::Minimised;
        case Engine::Interruption::PageHidden:
            return PauseReason::PageHidden;
        case Engine::Interruption::Sideways:
            return PauseReason::Sideways;
        case Engine::Interruption::ContextLost:
            break;
    }
    return PauseReason::ContextLost;
}

}  // namespace

void PauseService::Construct(PauseConfig& config, GameLoop::IPlayerLoop& playerLoop) {
    _config = &config;
    _connections.Add(Engine::Interruptions::Changed(), [this](Engine::Interruption interruption, bool on) {
        OnInterruption(interruption, on);
    });
    _connections.Add(playerLoop.OnUpdateTick(), [this] { Update(); });
    // An interruption that stood before the game was composed (a page opened in a background tab).
    for (int i = 0; i < Engine::kInterruptionCount; ++i) {
        const auto interruption = static_cast<Engine::Interruption>(i);
        if (Engine::Interruptions::IsOn(interruption))
            OnInterruption(interruption, true);
    }
}

void PauseService::OnInterruption(Engine::Interruption interruption, bool on) {
    if (on)
        Hold(ReasonOf(interruption));
    else
        Release(ReasonOf(interruption));
}

bool PauseService::IsHeldBesides(PauseReason except) const {
    return _heldCount > (IsHeld(except) ? 1 : 0);
}

bool PauseService::AnyTimeStopperHeld() const {
    for (int i = 0; i < kPauseReasonCount; ++i)
        if (_held[static_cast<std::size_t>(i)] && StopsTime(static_cast<PauseReason>(i)))
            return true;
    return false;
}

void PauseService::Hold(PauseReason reason) {
    bool& held = _held[Index(reason)];
    if (held)
        return;
    held = true;
    ++_heldCount;
    _onReasonChanged.Raise(reason, true);
    Refresh();
}

void PauseService::Release(PauseReason reason) {
    bool& held = _held[Index(reason)];
    if (!held)
        return;
    held = false;
    --_heldCount;
    if (reason == PauseReason::Countdown)
        _countdownLeft = 0.0f;
    _onReasonChanged.Raise(reason, false);
    // The last reason that stood time still: owners may still take over before play goes on.
    if (_paused && !AnyTimeStopperHeld())
        _onResuming.Raise(reason);
    Refresh();
}

void PauseService::Refresh() {
    const bool paused = AnyTimeStopperHeld();
    if (paused == _paused)
        return;
    _paused = paused;
    if (paused) {
        _savedTimeScale = Engine::Time::timeScale();
        Engine::Time::SetTimeScale(0.0f);
    } else {
        Engine::Time::SetTimeScale(_savedTimeScale > 0.0f ? _savedTimeScale : 1.0f);
    }
    _onPausedChanged.Raise(paused);
}

void PauseService::StartResumeCountdown() {
    if (!(_config->resumeCountdown > 0.0f))
        return;
    _countdownLeft = _config->resumeCountdown;
    Hold(PauseReason::Countdown);
}

void PauseService::Update() {
    if (!IsHeld(PauseReason::Countdown))
        return;
    // Real time: the countdown runs while game time stands.
    _countdownLeft -= Engine::Time::unscaledDeltaTime();
    if (_countdownLeft <= kCountdownSlack)
        Release(PauseReason::Countdown);
}

}  // namespace Scripts::Pause
