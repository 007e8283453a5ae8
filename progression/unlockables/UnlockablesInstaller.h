#pragma once

#include "platform/container/ServiceInstaller.h"
#include "progression/unlockables/UnlockablesConfig.h"
#include "progression/unlockables/UnlockablesService.h"

namespace Scripts::Unlockables {

// Prepares the catalogue, registers it and binds the unlockables service, built at start.
class UnlockablesInstaller final
    : public Engine::ServiceInstaller<UnlockablesConfig, IUnlockablesService, UnlockablesService,
                                      Engine::Creation::Eager> {
public:
    void InstallBindings(Engine::Container& container) override {
        if (config)
            config->Init();
        ServiceInstaller::InstallBindings(container);
    }
};

}  // namespace Scripts::Unlockables
