#include "platform/sdk/QuorRewardedAds.h"

#include "platform/sdk/LocalSdk.h"

namespace Engine::Quor {

bool QuorRewardedAds::IsReady() {
    return LocalSdk::IsRewardedReady();
}

}  // namespace Engine::Quor
