#pragma once

#include "platform/container/Installer.h"
#include "progression/gold/GoldConfig.h"

namespace Scripts::Gold {

// Registers the gold config and binds the gold service, built when first needed.
class GoldInstaller final : public Engine::Installer {
public:
    GoldConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Gold
