#pragma once

#include "frame/pause/IPauseService.h"
#include "frame/stages/IStagesService.h"
#include "publisher/ads/IAdsService.h"

namespace Scripts::Ads {

class AdsService final : public IAdsService {
public:
    Engine::EventView<const std::string&> OnInterstitialImpression() override {
        return _onInterstitialImpression;
    }
    Engine::EventView<const std::string&> OnInterstitialCompleted() override {
        return _onInterstitialCompleted;
    }
    Engine::EventView<RewardedVideoType> OnRewardedVideoImpression() override {
        return _onRewardedVideoImpression;
    }
    Engine::EventView<RewardedVideoType> OnRewardedVideoCompleted() override {
        return _onRewardedVideoCompleted;
    }
    bool IsRewardedVideoReady() const override;
    bool ShowRewardedVideo(RewardedVideoType type) override;

    // Also holds the game paused (time, music, steering) while the SDK shows an advert, which it
    // tells through its pause request.
    void Construct(Stages::IStagesService& stagesService, Pause::IPauseService& pauseService);

    // Handler of OnStageFinished: asks the SDK for the stage-end interstitial, won or lost.
    void ShowStageFinishedInterstitial(int stageId, bool success);
    // The SDK's continue callback.
    void OnInterFinished();

private:
    Engine::Event<const std::string&> _onInterstitialImpression;
    Engine::Event<const std::string&> _onInterstitialCompleted;
    Engine::Event<RewardedVideoType> _onRewardedVideoImpression;
    Engine::Event<RewardedVideoType> _onRewardedVideoCompleted;
    Stages::IStagesService* _stagesService = nullptr;
    Pause::IPauseService* _pauseService = nullptr;
    // One flag for all video types, reset at the start of each ShowRewardedVideo, so it describes
    // the latest request only.
    bool _rewardedImpressed = false;
    // Members are destroyed in reverse order, so the connections go first, while the events their
    // handlers raise still exist.
    Engine::Connections _connections;
};

}  // namespace Scripts::Ads
