#pragma once

#include "platform/container/Installer.h"
#include "puzzle/holdersorting/HolderSortingConfig.h"

namespace Scripts::HolderSorting {

// Registers the sorting config and binds the sorting service, built eagerly.
class HolderSortingInstaller final : public Engine::Installer {
public:
    HolderSortingConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::HolderSorting
