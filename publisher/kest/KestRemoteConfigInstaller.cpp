/*
 * Puts the feature list into the container when one is assigned; a missing list is reported on
 * loading and skipped when binding.
 */
#include "publisher/kest/KestRemoteConfigInstaller.h"

#include "platform/container/Container.h"

namespace Scripts::KEST {

void KestRemoteConfigInstaller::InstallBindings(Engine::Container& container) {
    if (config)
        container.RegisterInstance<KestRemoteConfig>(config);
}

void KestRemoteConfigInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a KestRemoteConfig");
}

}  // namespace Scripts::KEST
