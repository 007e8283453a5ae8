#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/sdk/AnalyticsParams.h"

namespace Engine::Quor {

// Analytics events and the remote configuration of the publisher's SDK.
class QuorAnalytics final {
public:
    // Target flag of the analytics back end the game sends to.
    static constexpr int ANALYTICS_TARGET_FIREBASE = 4;

    // Sends an event; fire and forget.
    static void LogEvent(int targets, const std::string& eventName, const AnalyticsParams& parameters,
                         bool timed, bool sdkInternal);
    // Raised once the remote-config fetch has ended.
    static inline Event<bool> OnRemoteFetchCompletedEvent;
    // True once the remote-config fetch has ended.
    static bool IsRemoteFetchComplete();
    // The remote value of key as text; empty when there is none (or the fetch has not ended).
    static std::string GetStringValue(const std::string& key);
};

}  // namespace Engine::Quor
