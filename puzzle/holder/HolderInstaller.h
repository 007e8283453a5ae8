#pragma once

#include "platform/container/Installer.h"
#include "puzzle/holder/HolderConfig.h"

namespace Scripts::Holder {

// Registers the holder config and binds the holder service, built eagerly.
class HolderInstaller final : public Engine::Installer {
public:
    HolderConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Holder
