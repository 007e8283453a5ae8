/*
 * Updates the offer each time the parent window opens. Awake subscribes to that window if there is
 * one, and readiness is not followed between openings.
 */
#include "publisher/ads/RewardedVideoButton.h"

#include "platform/sdk/QuorRewardedAds.h"
#include "platform/ui/Button.h"
#include "publisher/ads/RewardedLocationEvents.h"
#include "shared/ui/Window.h"

namespace Scripts::Ads {

Engine::EventView<RewardedVideoType, bool> RewardedVideoButton::RewardedLocation() {
    return RewardedLocationEvents::ButtonRewardedLocation();
}

void RewardedVideoButton::Awake() {
    _button = GetComponent<Engine::Button>();
    _parentWindow = GetComponentInParent<UI::Window>();
    if (UI::Window* window = _parentWindow.Get())
        _connections.Add(window->Opened, [this] { OnWindowOpened(); });
}

void RewardedVideoButton::OnDestroy() {
    _connections.Clear();
}

void RewardedVideoButton::OnWindowOpened() {
    // Asked once, so the button's state and the reported value agree. The offer is reported even
    // when there is no button.
    const bool ready = Engine::Quor::QuorRewardedAds::IsReady();
    if (_button)
        _button->interactable = ready;
    RewardedLocationEvents::RaiseButtonRewardedLocation(adType, ready);
}

}  // namespace Scripts::Ads
