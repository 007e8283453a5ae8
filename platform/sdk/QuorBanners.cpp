/*
 * Passes the banner request to LocalSdk and returns its answer unchanged.
 */
#include "platform/sdk/QuorBanners.h"

#include "platform/sdk/LocalSdk.h"

namespace Engine::Quor {

bool QuorBanners::Show() {
    return LocalSdk::ShowBanner();
}

}  // namespace Engine::Quor
