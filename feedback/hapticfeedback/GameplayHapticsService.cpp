/*
 * Forwards two puzzle events to the haptic service, taking the haptic for each from the config.
 */
#include "feedback/hapticfeedback/GameplayHapticsService.h"

#include "feedback/hapticfeedback/HapticFeedbackConfig.h"
#include "puzzle/checking/ICheckingService.h"
#include "puzzle/collecting/ICollectingService.h"
#include "shared/hapticfeedback/IHapticFeedbackService.h"

namespace Scripts::HapticFeedback {

void GameplayHapticsService::Construct(HapticFeedbackConfig& config,
                                       IHapticFeedbackService& hapticFeedbackService,
                                       Collecting::ICollectingService& collectingService,
                                       Checking::ICheckingService& checkingService) {
    // The callbacks use these pointers whenever an event fires, so both objects must outlive the
    // subscriptions. The config is read at each event, not copied here.
    _config = &config;
    _hapticFeedbackService = &hapticFeedbackService;
    // Like the other services these subscriptions last the whole run.
    _connections.Add(collectingService.OnCollected(), [this](Tile::TileView&) {
        _hapticFeedbackService->TriggerHaptics(_config->tileCollected, false);
    });
    // The last argument is true here and false for collecting: a crash is forced past the
    // cool-down that thins out pick-ups.
    _connections.Add(checkingService.OnBallKilled(),
                     [this]() { _hapticFeedbackService->TriggerHaptics(_config->ballCrashed, true); });
}

}  // namespace Scripts::HapticFeedback
