/*
 * Prepares the catalogue and then publishes it. Init comes first because the service is created
 * eagerly and reads the per-type defaults and unlock orders while it is being constructed.
 */
#include "progression/unlockables/UnlockablesInstaller.h"

#include "platform/container/Container.h"
#include "progression/unlockables/UnlockablesService.h"

namespace Scripts::Unlockables {

void UnlockablesInstaller::InstallBindings(Engine::Container& container) {
    if (config)
        config->Init();
    container.RegisterInstance<UnlockablesConfig>(config);
    container.Bind<IUnlockablesService, UnlockablesService>(Engine::Creation::Eager);
}

void UnlockablesInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected an UnlockablesConfig");
}

}  // namespace Scripts::Unlockables
