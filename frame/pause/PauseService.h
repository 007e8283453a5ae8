#pragma once

#include <array>

#include "frame/gameloop/IPlayerLoop.h"
#include "frame/pause/IPauseService.h"
#include "frame/pause/PauseConfig.h"
#include "platform/app/Interruptions.h"

namespace Scripts::Pause {

class PauseService final : public IPauseService {
public:
    Engine::EventView<PauseReason, bool> OnReasonChanged() override { return _onReasonChanged; }
    Engine::EventView<PauseReason> OnResuming() override { return _onResuming; }
    Engine::EventView<bool> OnPausedChanged() override { return _onPausedChanged; }

    // Also holds the interruptions the platform reports (minimised, page hidden, sideways, context
    // lost) for as long as they stand, and counts the countdown down on real time.
    void Construct(PauseConfig& config, GameLoop::IPlayerLoop& playerLoop);

    void Hold(PauseReason reason) override;
    void Release(PauseReason reason) override;
    bool IsHeld(PauseReason reason) const override { return _held[Index(reason)]; }
    bool IsHeldBesides(PauseReason except) const override;
    bool IsPlayHeld() const override { return _heldCount > 0; }
    bool IsSteeringHeld() const override { return IsHeldBesides(PauseReason::Countdown); }
    bool IsPaused() const override { return _paused; }

    void StartResumeCountdown() override;
    float CountdownRemaining() const override {
        return IsHeld(PauseReason::Countdown) ? _countdownLeft : 0.0f;
    }
    float CountdownSeconds() const override { return _config->resumeCountdown; }

    // Every frame: the countdown runs on real time and releases itself when it is over.
    void Update();

private:
    static std::size_t Index(PauseReason reason) { return static_cast<std::size_t>(reason); }
    bool AnyTimeStopperHeld() const;
    // Brings time scale and music in line with the reasons held now.
    void Refresh();
    void OnInterruption(Engine::Interruption interruption, bool on);

    Engine::Event<PauseReason, bool> _onReasonChanged;
    Engine::Event<PauseReason> _onResuming;
    Engine::Event<bool> _onPausedChanged;
    PauseConfig* _config = nullptr;
    std::array<bool, kPauseReasonCount> _held{};
    int _heldCount = 0;
    bool _paused = false;
    // The time scale found when the pause began, put back when it ends.
    float _savedTimeScale = 1.0f;
    float _countdownLeft = 0.0f;
    Engine::Connections _connections;
};

}  // namespace Scripts::Pause
