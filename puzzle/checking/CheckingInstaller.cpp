/*
 * Registers the checking config and binds its service eagerly, so collision and row checks are
 * subscribed without anyone requesting the service; a missing config is reported on loading.
 */
#include "puzzle/checking/CheckingInstaller.h"

#include "platform/container/Container.h"
#include "puzzle/checking/CheckingService.h"

namespace Scripts::Checking {

void CheckingInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<CheckingConfig>(config);
    container.Bind<ICheckingService, CheckingService>(Engine::Creation::Eager);
}

void CheckingInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a CheckingConfig");
}

}  // namespace Scripts::Checking
