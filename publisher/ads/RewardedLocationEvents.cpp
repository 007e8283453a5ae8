/*
 * Holds one program-wide event for each kind of control. The getters and the Raise functions go
 * through the same accessor, so listeners and raisers meet at one object.
 */
#include "publisher/ads/RewardedLocationEvents.h"

namespace Scripts::Ads {

namespace {
Engine::Event<RewardedVideoType, bool>& ButtonEvent() {
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static Engine::Event<RewardedVideoType, bool> event;
    return event;
}
Engine::Event<RewardedVideoType, bool>& CanvasGroupEvent() {
    static Engine::Event<RewardedVideoType, bool> event;
    return event;
}
}  // namespace

Engine::EventView<RewardedVideoType, bool> RewardedLocationEvents::ButtonRewardedLocation() {
    return ButtonEvent();
}

Engine::EventView<RewardedVideoType, bool> RewardedLocationEvents::CanvasGroupRewardedLocation() {
    return CanvasGroupEvent();
}

void RewardedLocationEvents::RaiseButtonRewardedLocation(RewardedVideoType type, bool ready) {
    ButtonEvent().Raise(type, ready);
}

void RewardedLocationEvents::RaiseCanvasGroupRewardedLocation(RewardedVideoType type, bool ready) {
    CanvasGroupEvent().Raise(type, ready);
}

}  // namespace Scripts::Ads
