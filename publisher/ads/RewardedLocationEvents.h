#pragma once

#include "platform/core/Event.h"
#include "publisher/ads/RewardedVideoType.h"

namespace Scripts::Ads {

// The class-level offers of the two rewarded-video controls: (type offered, whether a video was
// ready). The button and the canvas group components raise them when their window opens.
class RewardedLocationEvents final {
public:
    // RewardedVideoButton.RewardedLocation
    static Engine::EventView<RewardedVideoType, bool> ButtonRewardedLocation();
    // RewardedVideoCanvasGroup.RewardedLocation
    static Engine::EventView<RewardedVideoType, bool> CanvasGroupRewardedLocation();

    // What the two controls call; the views above cannot raise.
    static void RaiseButtonRewardedLocation(RewardedVideoType type, bool ready);
    static void RaiseCanvasGroupRewardedLocation(RewardedVideoType type, bool ready);
};

}  // namespace Scripts::Ads
