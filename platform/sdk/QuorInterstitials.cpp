/*
 * Passes the request to LocalSdk and moves the continuation along with it, keeping no copy here.
 */
#include "platform/sdk/QuorInterstitials.h"

#include "platform/sdk/LocalSdk.h"

namespace Engine::Quor {

bool QuorInterstitials::Show(const std::string& location, std::function<void()> onContinue) {
    return LocalSdk::ShowInterstitial(location, std::move(onContinue));
}

}  // namespace Engine::Quor
