/*
 * Ties the advert SDK to the stage flow and the pause service. Construct subscribes to both sides
 * and shows the banner; from then on a finished stage requests an interstitial, while the SDK's
 * pause requests hold or release the game under the advert reason. Rewarded videos start only
 * through ShowRewardedVideo, and their callback shares one impression flag with the code that
 * follows the SDK call.
 */
#include "publisher/ads/AdsService.h"

#include "platform/core/Log.h"
#include "platform/sdk/QuorBanners.h"
#include "platform/sdk/QuorCore.h"
#include "platform/sdk/QuorInterstitials.h"
#include "platform/sdk/QuorRewardedAds.h"
#include "publisher/ads/AdLocations.h"

namespace Scripts::Ads {

using namespace Engine::Quor;

void AdsService::Construct(Stages::IStagesService& stagesService, Pause::IPauseService& pauseService) {
    _stagesService = &stagesService;
    _pauseService = &pauseService;
    _connections.Add(QuorCore::PauseGameMusicEvent, [this](bool shouldPause) {
        if (shouldPause)
            _pauseService->Hold(Pause::PauseReason::Advert);
        else
            _pauseService->Release(Pause::PauseReason::Advert);
    });
    _connections.Add(_stagesService->OnStageFinished(),
                     [this](int stageId, bool success) { ShowStageFinishedInterstitial(stageId, success); });
    QuorBanners::Show();
}

bool AdsService::IsRewardedVideoReady() const {
    return QuorRewardedAds::IsReady();
}

void AdsService::ShowStageFinishedInterstitial(int, bool) {
    const std::string location = AdLocations::INTER_STAGE_FINISHED;
    try {
        QuorInterstitials::Show(location, [this] { OnInterFinished(); });
        // Not reached when Show throws, so a failed request reports no impression.
        _onInterstitialImpression.Raise(location);
    } catch (...) {
        // Whatever the SDK throws, the stage flow goes on.
        Engine::Log::Error("Could not show AD of location: " + location);
    }
}

void AdsService::OnInterFinished() {
    _onInterstitialCompleted.Raise(AdLocations::INTER_STAGE_FINISHED);
}

bool AdsService::ShowRewardedVideo(RewardedVideoType type) {
    // A video that ends at once calls back inside Show: the impression still comes first.
    _rewardedImpressed = false;
    // Called from the SDK's callback and after Show; whichever comes first raises the event, and
    // the flag turns the other call into a no-op.
    auto impress = [this, type] {
        if (!_rewardedImpressed) {
            _rewardedImpressed = true;
            _onRewardedVideoImpression.Raise(type);
        }
    };
    const bool shown = Engine::Quor::QuorRewardedAds::Show("Rewarded_" + RewardedVideoTypeName(type),
                                                           [this, type, impress](bool completed) {
                                                               impress();
                                                               // A video that ends with completed false still
                                                               // counts as an impression but raises no completion.
                                                               if (completed)
                                                                   _onRewardedVideoCompleted.Raise(type);
                                                           });
    // Covers a video still running when Show returns.
    if (shown)
        impress();
    return shown;
}

}  // namespace Scripts::Ads
