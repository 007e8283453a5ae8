/*
 * Puts the gold config and service into the container, and reports a missing config on loading.
 */
#include "progression/gold/GoldInstaller.h"

#include "platform/container/Container.h"
#include "progression/gold/GoldService.h"

namespace Scripts::Gold {

void GoldInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<GoldConfig>(config);
    // The stored balance is read when the service is first requested.
    container.Bind<IGoldService, GoldService>(Engine::Creation::OnFirstRequest);
}

void GoldInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a GoldConfig");
}

}  // namespace Scripts::Gold
