#include "publisher/PublisherTypes.h"

#include "frame/kest/KestInitializer.h"
#include "platform/container/Registration.h"
#include "platform/sdk/SdkTypes.h"
#include "publisher/ads/AdsInstaller.h"
#include "publisher/analytics/AnalyticsInstaller.h"
#include "publisher/kest/KestDestroyOnFeatureDisabled.h"
#include "publisher/kest/KestDestroyOnFeatureEnabled.h"
#include "publisher/kest/KestRemoteConfigController.h"
#include "publisher/kest/KestRemoteConfigInstaller.h"

namespace Scripts {

void RegisterPublisherTypes() {
    using namespace Engine;
    Quor::RegisterSdkTypes();
    RegisterAssetType<Ads::AdsInstaller>("AdsInstaller");
    RegisterAssetType<Analytics::AnalyticsInstaller>("AnalyticsInstaller");
    RegisterRecordType<KEST::KestConfigurableFeature>("KestConfigurableFeature");
    RegisterAssetType<KEST::KestRemoteConfig>("KestRemoteConfig");
    RegisterAssetType<KEST::KestRemoteConfigInstaller>("KestRemoteConfigInstaller");
    RegisterComponentType<KEST::KestRemoteConfigController>("KestRemoteConfigController");
    RegisterComponentType<KEST::KestDestroyOnFeatureDisabled>("KestDestroyOnFeatureDisabled");
    RegisterComponentType<KEST::KestDestroyOnFeatureEnabled>("KestDestroyOnFeatureEnabled");
    // The boot initializer lives with the frame's boot components but only sets up the SDK.
    RegisterComponentType<KEST::KestInitializer>("KestInitializer");
}

}  // namespace Scripts
