/*
 * Registers the holder config and binds the holder service to its interface for eager creation,
 * reporting a load error when the config is missing.
 */
#include "puzzle/holder/HolderInstaller.h"

#include "platform/container/Container.h"
#include "puzzle/holder/HolderService.h"

namespace Scripts::Holder {

void HolderInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<HolderConfig>(config);
    container.Bind<IHolderService, HolderService>(Engine::Creation::Eager);
}

void HolderInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a HolderConfig");
}

}  // namespace Scripts::Holder
