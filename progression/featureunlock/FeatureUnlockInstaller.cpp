/*
 * Puts the features config and the feature unlock service into the container, and reports a
 * missing config on loading.
 */
#include "progression/featureunlock/FeatureUnlockInstaller.h"

#include "platform/container/Container.h"
#include "progression/featureunlock/FeatureUnlockService.h"

namespace Scripts::FeatureUnlock {

void FeatureUnlockInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<FeaturesUnlockConfig>(config);
    // Eager, because the service hears of stages only once its Construct has subscribed.
    container.Bind<IFeatureUnlockService, FeatureUnlockService>(Engine::Creation::Eager);
}

void FeatureUnlockInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a FeaturesUnlockConfig");
}

}  // namespace Scripts::FeatureUnlock
