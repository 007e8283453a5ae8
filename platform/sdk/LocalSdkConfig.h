#pragma once

#include <map>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/reflect/FieldRange.h"

namespace Engine::Quor {

// How the local stand-in for the publisher's SDK behaves: when its remote fetch completes, which remote
// values it reports, whether a rewarded video is available and how its interstitials go.
class LocalSdkConfig final : public Asset {
public:
    float remoteFetchDelay = -1.0f;  // seconds from set-up until the fetch completes; < 0: never
    std::map<std::string, std::string> remoteValues;  // feature id -> remote text, once the fetch completed
    bool rewardedReady = false;                       // a rewarded video is available
    float rewardedReadyDelay = 0.0f;    // seconds from set-up until that video has loaded; 0: at set-up
    float interstitialDuration = 0.0f;  // seconds an interstitial stands; 0: continue at once
    float rewardedDuration = 0.0f;      // seconds a rewarded video plays; 0: watched at once
    bool interstitialThrows = false;    // every interstitial request throws
    // Analytics events also go, one JSON object a line, to analytics.jsonl beside the settings
    // database; off unless asked for, so a player's folder holds only their settings.
    bool analyticsLog = false;
    // Pacing, as players accept adverts: a player's first session shows none until both of these
    // have passed, and after that at most one stands per interstitialMinInterval. 0: no limit.
    int interstitialFreeRequests = 0;      // requests (one per finished stage) of the first session
    float interstitialFreeSeconds = 0.0f;  // seconds from set-up in the first session
    float interstitialMinInterval = 0.0f;  // seconds from one shown interstitial to the next

    template <class V>
    void Describe(V& v) {
        v.Field("remoteFetchDelay", remoteFetchDelay, FieldRange{-1.0e6, 3600});
        v.Field("remoteValues", remoteValues);
        v.Field("rewardedReady", rewardedReady);
        v.Field("rewardedReadyDelay", rewardedReadyDelay, FieldRange{0, 3600});
        v.Field("interstitialDuration", interstitialDuration, FieldRange{0, 3600});
        v.Field("interstitialThrows", interstitialThrows);
        v.Field("analyticsLog", analyticsLog);
        v.Field("rewardedDuration", rewardedDuration);
        v.Field("interstitialFreeRequests", interstitialFreeRequests);
        v.Field("interstitialFreeSeconds", interstitialFreeSeconds);
        v.Field("interstitialMinInterval", interstitialMinInterval);
    }

    void OnLoaded(const ErrorSink& error) override {
        if (interstitialDuration < 0.0f)
            error("interstitialDuration", "expected 0 or more seconds");
        if (rewardedDuration < 0.0f)
            error("rewardedDuration", "expected 0 or more seconds");
        if (interstitialFreeRequests < 0)
            error("interstitialFreeRequests", "expected 0 or more requests");
        if (interstitialFreeSeconds < 0.0f)
            error("interstitialFreeSeconds", "expected 0 or more seconds");
        if (interstitialMinInterval < 0.0f)
            error("interstitialMinInterval", "expected 0 or more seconds");
        if (rewardedReadyDelay < 0.0f)
            error("rewardedReadyDelay", "expected 0 or more seconds");
    }
};

}  // namespace Engine::Quor
