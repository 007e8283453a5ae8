/*
 * Keeps a readiness flag up to date from the SDK's event, but applies it to the group only when
 * the parent window opens. A change while the window is open is stored and becomes visible at the
 * next opening.
 */
#include "publisher/ads/RewardedVideoCanvasGroup.h"

#include "platform/sdk/QuorRewardedAds.h"
#include "platform/ui/CanvasGroup.h"
#include "publisher/ads/RewardedLocationEvents.h"
#include "shared/ui/Window.h"

namespace Scripts::Ads {

using Engine::Quor::QuorRewardedAds;

Engine::EventView<RewardedVideoType, bool> RewardedVideoCanvasGroup::RewardedLocation() {
    return RewardedLocationEvents::CanvasGroupRewardedLocation();
}

void RewardedVideoCanvasGroup::Awake() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    _parentWindow = GetComponentInParent<UI::Window>();
    if (UI::Window* window = _parentWindow.Get())
        _connections.Add(window->Opened, [this] { OnWindowOpened(); });
    _connections.Add(QuorRewardedAds::ReadyEvent, [this](bool isReady) { OnRewardedReady(isReady); });
    // A video the SDK announced before this group existed is ready all the same.
    _rewardedIsReady = QuorRewardedAds::IsReady();
}

void RewardedVideoCanvasGroup::OnDestroy() {
    // ReadyEvent is static and not tied to this group's lifetime, while its handler captures this,
    // so it must be disconnected here.
    _connections.Clear();
}

void RewardedVideoCanvasGroup::OnWindowOpened() {
    const bool ready = _rewardedIsReady;
    if (_canvasGroup) {
        // All three values follow one flag, so a group hidden by alpha 0 is also neither
        // interactable nor blocking raycasts.
        _canvasGroup->interactable = ready;
        _canvasGroup->blocksRaycasts = ready;
        _canvasGroup->alpha = ready ? 1.0f : 0.0f;
    }
    RewardedLocationEvents::RaiseCanvasGroupRewardedLocation(adType, ready);
}

}  // namespace Scripts::Ads
