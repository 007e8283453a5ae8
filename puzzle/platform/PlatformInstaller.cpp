/*
 * Registers the ring config, then binds the ring service to its interface for eager creation; the
 * load check reports an installer that has no config.
 */
#include "puzzle/platform/PlatformInstaller.h"

#include "platform/container/Container.h"
#include "puzzle/platform/PlatformService.h"

namespace Scripts::Platform {

void PlatformInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<PlatformConfig>(config);
    container.Bind<IPlatformService, PlatformService>(Engine::Creation::Eager);
}

void PlatformInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a PlatformConfig");
}

}  // namespace Scripts::Platform
