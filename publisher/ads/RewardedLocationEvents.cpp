#include "publisher/ads/RewardedLocationEvents.h"

namespace Scripts::Ads {

Engine::Event<RewardedVideoType, bool>& RewardedLocationEvents::ButtonRewardedLocation() {
    static Engine::Event<RewardedVideoType, bool> event;
    return event;
}

Engine::Event<RewardedVideoType, bool>& RewardedLocationEvents::CanvasGroupRewardedLocation() {
    static Engine::Event<RewardedVideoType, bool> event;
    return event;
}

}  // namespace Scripts::Ads
