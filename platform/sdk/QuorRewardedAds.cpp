/*
 * Forwards both calls to LocalSdk; Show does not ask IsReady first and leaves that decision to
 * LocalSdk.
 */
#include "platform/sdk/QuorRewardedAds.h"

#include "platform/sdk/LocalSdk.h"

namespace Engine::Quor {

bool QuorRewardedAds::IsReady() {
    return LocalSdk::IsRewardedReady();
}

bool QuorRewardedAds::Show(const std::string& location, std::function<void(bool completed)> onFinished) {
    return LocalSdk::ShowRewarded(location, std::move(onFinished));
}

}  // namespace Engine::Quor
