/*
 * Declares the haptic service: one public request, and private handlers that turn events into such
 * requests or change whether they are let through.
 */
#pragma once

#include "feedback/hapticfeedback/HapticFeedbackConfig.h"
#include "frame/gameloop/IPlayerLoop.h"
#include "frame/stages/IStagesService.h"
#include "platform/core/Event.h"
#include "shared/hapticfeedback/IHapticFeedbackService.h"

namespace Scripts::HapticFeedback {

class HapticFeedbackService final : public IHapticFeedbackService {
public:
    // Must run before any request, since it sets the config that TriggerHaptics() reads. The
    // service keeps a pointer to the config, which has to outlive it.
    void Construct(HapticFeedbackConfig& config, Stages::IStagesService& stagesService,
                   GameLoop::IPlayerLoop& playerLoop);
    void TriggerHaptics(Engine::HapticPattern type, bool force) override;

private:
    void Update();
    void OnButtonPressed();
    void OnStageFinished(int stageId, bool success);
    void OnHapticsToggled(bool value);
    void OnPauseMusicRequested(bool shouldPause);

    HapticFeedbackConfig* _config = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    float _hapticTimer = 0.0f;  // seconds of cool-down left
    // The player's switch, mirrored from the prefs; kept apart from the pause below so that
    // resuming restores the player's choice.
    bool _currentlyActive = false;
    bool _hapticsPaused = false;
    // Every subscription, to services and class-level events alike, ends with the service.
    Engine::Connections _connections;
};

}  // namespace Scripts::HapticFeedback
