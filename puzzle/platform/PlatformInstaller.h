#pragma once

#include "platform/container/Installer.h"
#include "puzzle/platform/PlatformConfig.h"

namespace Scripts::Platform {

// Registers the ring config and binds the ring service, built eagerly.
class PlatformInstaller final : public Engine::Installer {
public:
    PlatformConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Platform
