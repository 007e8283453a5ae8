#pragma once

#include "platform/container/Installer.h"
#include "puzzle/checking/CheckingConfig.h"

namespace Scripts::Checking {

// Registers the checking config and binds the checking service, built eagerly.
class CheckingInstaller final : public Engine::Installer {
public:
    CheckingConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Checking
