#pragma once

#include "platform/container/ServiceInstaller.h"
#include "progression/featureunlock/FeatureUnlockService.h"
#include "progression/featureunlock/FeaturesUnlockConfig.h"

namespace Scripts::FeatureUnlock {

// Registers the features config and binds the feature unlock service, built at start.
class FeatureUnlockInstaller final
    : public Engine::ServiceInstaller<FeaturesUnlockConfig, IFeatureUnlockService, FeatureUnlockService,
                                      Engine::Creation::Eager> {};

}  // namespace Scripts::FeatureUnlock
