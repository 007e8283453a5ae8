#pragma once

#include "feedback/hapticfeedback/IGameplayHapticsService.h"
#include "platform/core/Event.h"

namespace Scripts::Checking {
class ICheckingService;
}
namespace Scripts::Collecting {
class ICollectingService;
}

namespace Scripts::HapticFeedback {

class HapticFeedbackConfig;
class IHapticFeedbackService;

// Connects the puzzle's events to the haptic service: a light tap for every tile that enters a
// holder, through the cool-down (a burst of pick-ups buzzes once), and a heavy one when the ball
// crashes, forced so that a pick-up just before it cannot swallow it. The haptics switch and the
// SDK's pause silence both, as every haptic.
class GameplayHapticsService final : public IGameplayHapticsService {
public:
    void Construct(HapticFeedbackConfig& config, IHapticFeedbackService& hapticFeedbackService,
                   Collecting::ICollectingService& collectingService,
                   Checking::ICheckingService& checkingService);

private:
    HapticFeedbackConfig* _config = nullptr;
    IHapticFeedbackService* _hapticFeedbackService = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::HapticFeedback
