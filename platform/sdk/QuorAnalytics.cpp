/*
 * Hands analytics events and remote-value queries straight to LocalSdk and keeps no state;
 * LogEvent's two flags are unnamed because they are not passed on.
 */
#include "platform/sdk/QuorAnalytics.h"

#include "platform/sdk/LocalSdk.h"

namespace Engine::Quor {

void QuorAnalytics::LogEvent(int targets, const std::string& eventName, const AnalyticsParams& parameters,
                             bool, bool) {
    LocalSdk::LogEvent(targets, eventName, parameters);
}

bool QuorAnalytics::IsRemoteFetchComplete() {
    return LocalSdk::IsRemoteFetchComplete();
}

std::string QuorAnalytics::GetStringValue(const std::string& key) {
    return LocalSdk::GetStringValue(key);
}

}  // namespace Engine::Quor
