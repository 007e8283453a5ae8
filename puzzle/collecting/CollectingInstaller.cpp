/*
 * Registers the collecting config and binds the collecting service to its interface for eager
 * creation, and reports a load error when no config has been assigned.
 */
#include "puzzle/collecting/CollectingInstaller.h"

#include "platform/container/Container.h"
#include "puzzle/collecting/CollectingService.h"

namespace Scripts::Collecting {

void CollectingInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<CollectingConfig>(config);
    container.Bind<ICollectingService, CollectingService>(Engine::Creation::Eager);
}

void CollectingInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a CollectingConfig");
}

}  // namespace Scripts::Collecting
