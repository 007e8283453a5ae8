/*
 * Pairs each publisher class with a string name, using a separate call for assets, components and
 * the one record type. The strings are literals, independent of the C++ identifiers: renaming a
 * class leaves its registered name as it was, and changing a string affects whatever looks the
 * type up by that name. They carry no namespace, so they must be distinct without one.
 */
#include "publisher/PublisherTypes.h"

#include "platform/container/Registration.h"
#include "platform/sdk/SdkTypes.h"
#include "publisher/ads/AdsInstaller.h"
#include "publisher/ads/RewardedVideoButton.h"
#include "publisher/ads/RewardedVideoCanvasGroup.h"
#include "publisher/analytics/AnalyticsInstaller.h"
#include "publisher/kest/KestDestroyOnFeatureDisabled.h"
#include "publisher/kest/KestDestroyOnFeatureEnabled.h"
#include "publisher/kest/KestRemoteConfigController.h"
#include "publisher/kest/KestRemoteConfigInstaller.h"
#include "publisher/kest/KestRemoteVersionLabel.h"

namespace Scripts {

void RegisterPublisherTypes() {
    using namespace Engine;
    // Quor is found as Engine::Quor through the using directive above, which reaches no further
    // than this function's body.
    Quor::RegisterSdkTypes();
    RegisterAssetType<Ads::AdsInstaller>("AdsInstaller");
    RegisterAssetType<Analytics::AnalyticsInstaller>("AnalyticsInstaller");
    RegisterComponentType<Ads::RewardedVideoButton>("RewardedVideoButton");
    RegisterComponentType<Ads::RewardedVideoCanvasGroup>("RewardedVideoCanvasGroup");
    RegisterRecordType<KEST::KestConfigurableFeature>("KestConfigurableFeature");
    RegisterAssetType<KEST::KestRemoteConfig>("KestRemoteConfig");
    RegisterAssetType<KEST::KestRemoteConfigInstaller>("KestRemoteConfigInstaller");
    RegisterComponentType<KEST::KestRemoteConfigController>("KestRemoteConfigController");
    RegisterComponentType<KEST::KestDestroyOnFeatureDisabled>("KestDestroyOnFeatureDisabled");
    RegisterComponentType<KEST::KestDestroyOnFeatureEnabled>("KestDestroyOnFeatureEnabled");
    RegisterComponentType<KEST::KestRemoteVersionLabel>("KestRemoteVersionLabel");
}

}  // namespace Scripts
