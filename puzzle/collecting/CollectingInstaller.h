#pragma once

#include "platform/container/Installer.h"
#include "puzzle/collecting/CollectingConfig.h"

namespace Scripts::Collecting {

// Registers the collecting config and binds the collecting service, built eagerly.
class CollectingInstaller final : public Engine::Installer {
public:
    CollectingConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Collecting
