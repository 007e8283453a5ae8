#include "progression/gold/RewardedGoldMultiplier.h"

#include <string>

#include "frame/stages/IStagesService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/gold/IGoldService.h"
#include "publisher/ads/IAdsService.h"

namespace Scripts::Gold {

void RewardedGoldMultiplier::Construct(Ads::IAdsService& adsService, IGoldService& goldService,
                                       Stages::IStagesService& stagesService) {
    _adsService = &adsService;
    _goldService = &goldService;
    _stagesService = &stagesService;
}

void RewardedGoldMultiplier::Awake() {
    _button = GetComponent<Engine::Button>();
    if (_button)
        _connections.Add(_button->onClick, [this] { OnClicked(); });
    if (!_adsService || !_stagesService)
        return;
    _connections.Add(_adsService->OnRewardedVideoCompleted(), [this](Ads::RewardedVideoType type) {
        if (type == Ads::RewardedVideoType::MultiplyGold)
            OnVideoCompleted();
    });
    _connections.Add(_stagesService->OnStageFinished(), [this](int, bool) {
        _paid = false;
        _requested = false;
    });
}

void RewardedGoldMultiplier::OnClicked() {
    if (_paid || _requested || !_adsService)
        return;
    _requested = true;
    if (!_adsService->ShowRewardedVideo(Ads::RewardedVideoType::MultiplyGold))
        _requested = false;
}

void RewardedGoldMultiplier::OnVideoCompleted() {
    // Only the video this offer asked for pays, and only once.
    if (!_requested || _paid || !_goldService)
        return;
    _requested = false;
    _paid = true;
    const int earned = _goldService->GoldEarnedOnStage();
    _goldService->AddGold(earned);
    if (earnedLabel)
        earnedLabel->SetText("+" + std::to_string(earned * 2));
    if (_button)
        _button->interactable = false;
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void RewardedGoldMultiplier::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::Gold
