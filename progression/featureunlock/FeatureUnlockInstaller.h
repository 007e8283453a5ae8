#pragma once

#include "platform/container/Installer.h"
#include "progression/featureunlock/FeaturesUnlockConfig.h"

namespace Scripts::FeatureUnlock {

// Registers the features config and binds the feature unlock service, built at start.
class FeatureUnlockInstaller final : public Engine::Installer {
public:
    FeaturesUnlockConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::FeatureUnlock
