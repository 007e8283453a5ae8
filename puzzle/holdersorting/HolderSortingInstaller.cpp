/*
 * Registers the config and binds the sorting service for eager creation, because its work starts
 * from subscriptions and not from calls through its interface; OnLoaded reports an unset config.
 */
#include "puzzle/holdersorting/HolderSortingInstaller.h"

#include "platform/container/Container.h"
#include "puzzle/holdersorting/HolderSortingService.h"

namespace Scripts::HolderSorting {

void HolderSortingInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<HolderSortingConfig>(config);
    container.Bind<IHolderSortingService, HolderSortingService>(Engine::Creation::Eager);
}

void HolderSortingInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a HolderSortingConfig");
}

}  // namespace Scripts::HolderSorting
