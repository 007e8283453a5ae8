/*
 * Registers the config and binds the matching service for eager creation, so that it is subscribed
 * before play needs it; OnLoaded reports an unset config.
 */
#include "puzzle/matching/MatchingInstaller.h"

#include "platform/container/Container.h"
#include "puzzle/matching/MatchingService.h"

namespace Scripts::Matching {

void MatchingInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<MatchingConfig>(config);
    container.Bind<IMatchingService, MatchingService>(Engine::Creation::Eager);
}

void MatchingInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a MatchingConfig");
}

}  // namespace Scripts::Matching
