/*
 * Puts the tube's config into the container and binds the environment service for eager creation;
 * on load, a config left empty is reported as an error.
 */
#include "ball_run/environment/EnvironmentInstaller.h"

#include "ball_run/environment/EnvironmentService.h"
#include "platform/container/Container.h"

namespace Scripts::Environment {

void EnvironmentInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<EnvironmentConfig>(config);
    container.Bind<IEnvironmentService, EnvironmentService>(Engine::Creation::Eager);
}

void EnvironmentInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected an EnvironmentConfig");
}

}  // namespace Scripts::Environment
