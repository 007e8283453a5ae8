/*
 * Hands the tutorial steps to the container as a ready instance and binds the tutorial service for
 * eager creation.
 */
#include "localisation/tutorial/TutorialInstaller.h"

#include "localisation/tutorial/TutorialService.h"
#include "platform/container/Container.h"

namespace Scripts::Tutorial {

void TutorialInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<TutorialConfig>(config);
    container.Bind<ITutorialService, TutorialService>(Engine::Creation::Eager);
}

// Reports an unset config when data loads.
void TutorialInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a TutorialConfig");
}

}  // namespace Scripts::Tutorial
