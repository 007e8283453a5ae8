#pragma once

#include <string>

#include "platform/core/Event.h"
#include "publisher/ads/RewardedVideoType.h"

namespace Scripts::Ads {

// The game's side of advertising: a banner from start-up on, an interstitial after every finished stage.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    // An interstitial was requested at this location (raised even when the SDK shows nothing).
    virtual Engine::EventView<const std::string&> OnInterstitialImpression() = 0;
    // The SDK let the game go on after the interstitial at this location.
    virtual Engine::EventView<const std::string&> OnInterstitialCompleted() = 0;
    // A rewarded video of this type was shown.
    virtual Engine::EventView<RewardedVideoType> OnRewardedVideoImpression() = 0;
    // A rewarded video of this type was watched to the end.
    virtual Engine::EventView<RewardedVideoType> OnRewardedVideoCompleted() = 0;
    // Whether the SDK could show a rewarded video now.
    virtual bool IsRewardedVideoReady() const = 0;
    // Shows a rewarded video of this type: OnRewardedVideoImpression when it shows,
    // OnRewardedVideoCompleted once it was watched. False when none could be shown.
    virtual bool ShowRewardedVideo(RewardedVideoType type) = 0;
};

}  // namespace Scripts::Ads
