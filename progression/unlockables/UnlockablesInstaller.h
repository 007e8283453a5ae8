#pragma once

#include "platform/container/Installer.h"
#include "progression/unlockables/UnlockablesConfig.h"

namespace Scripts::Unlockables {

// Prepares the catalogue, registers it and binds the unlockables service, built at start.
class UnlockablesInstaller final : public Engine::Installer {
public:
    UnlockablesConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Unlockables
