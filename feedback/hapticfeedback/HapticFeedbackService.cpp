/*
 * Plays device haptics for button presses, finished stages and direct requests. Construct() reads
 * the stored switch and subscribes to everything the service reacts to; every request then goes
 * through TriggerHaptics(), which checks the pause, the switch and the cool-down that Update()
 * counts down.
 */
#include "feedback/hapticfeedback/HapticFeedbackService.h"

#include "feedback/hapticfeedback/HapticButtonEvents.h"
#include "feedback/hapticfeedback/HapticsPrefsStrings.h"
#include "platform/core/Time.h"
#include "platform/haptics/IHaptics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Device.h"
#include "platform/sdk/QuorCore.h"

namespace Scripts::HapticFeedback {

using Engine::PlayerPrefs;

void HapticFeedbackService::Construct(HapticFeedbackConfig& config, Stages::IStagesService& stagesService,
                                      GameLoop::IPlayerLoop& playerLoop) {
    _config = &config;
    _stagesService = &stagesService;
    // With nothing stored yet, the switch follows the device: on where haptics are supported, off
    // elsewhere.
    const int byDefault = Engine::Device::Haptics().IsSupported() ? 1 : 0;
    _currentlyActive = PlayerPrefs::GetInt(HapticsPrefsStrings::HAPTICS_ENABLED, byDefault) == 1;

    _connections.Add(HapticButtonEvents::HapticsToggled(), [this](bool value) { OnHapticsToggled(value); });
    _connections.Add(HapticButtonEvents::RequestHapticFeedback(), [this] { OnButtonPressed(); });
    _connections.Add(_stagesService->OnStageFinished(),
                     [this](int stageId, bool success) { OnStageFinished(stageId, success); });
    _connections.Add(Engine::Quor::QuorCore::PauseGameMusicEvent,
                     [this](bool shouldPause) { OnPauseMusicRequested(shouldPause); });
    _connections.Add(playerLoop.OnUpdateTick(), [this] { Update(); });
}

void HapticFeedbackService::Update() {
    // Only its sign matters; held at 0 so that a long run cannot wear the float down.
    _hapticTimer = _hapticTimer > 0.0f ? _hapticTimer - Engine::Time::deltaTime() : 0.0f;
}

// Force skips only the cool-down; a pause or a switched-off setting silences forced requests too.
// Dropped requests are not queued.
void HapticFeedbackService::TriggerHaptics(Engine::HapticPattern type, bool force) {
    if (_hapticsPaused)
        return;
    if (!_currentlyActive)
        return;
    if (_hapticTimer > 0.0f && !force)
        return;
    Engine::Device::Haptics().Play(type);
    // Restarted by forced haptics as well: with 0.1 s, an unforced request 0.05 s after a button
    // press is dropped.
    _hapticTimer = _config->minimumHapticInterval;
}

void HapticFeedbackService::OnButtonPressed() {
    TriggerHaptics(_config->uiButtonPressed, true);
}

void HapticFeedbackService::OnStageFinished(int, bool success) {
    TriggerHaptics(success ? _config->stageFinishedSuccess : _config->stageFinishedFailure, true);
}

void HapticFeedbackService::OnHapticsToggled(bool value) {
    // Takes effect from the next request. The toggle button has already stored the same value, so
    // the write below matters only for a raise from elsewhere.
    _currentlyActive = value;
    PlayerPrefs::SetInt(HapticsPrefsStrings::HAPTICS_ENABLED, value ? 1 : 0);
}

// Haptics pause together with the game music, without touching the player's stored switch.
void HapticFeedbackService::OnPauseMusicRequested(bool shouldPause) {
    _hapticsPaused = shouldPause;
}

}  // namespace Scripts::HapticFeedback
