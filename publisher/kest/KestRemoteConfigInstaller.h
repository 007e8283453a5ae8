#pragma once

#include "platform/container/Installer.h"
#include "publisher/kest/KestRemoteConfig.h"

namespace Scripts::KEST {

// Registers the feature list, so that scene components can read the flags.
class KestRemoteConfigInstaller final : public Engine::Installer {
public:
    KestRemoteConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::KEST
