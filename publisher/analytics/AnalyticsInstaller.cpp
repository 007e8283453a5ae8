/*
 * Binds the analytics service eagerly, so its subscriptions do not wait for another class to ask
 * for it.
 */
#include "publisher/analytics/AnalyticsInstaller.h"

#include "platform/container/Container.h"
#include "publisher/analytics/AnalyticsService.h"

namespace Scripts::Analytics {

void AnalyticsInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<AnalyticsService>(Engine::Creation::Eager);
}

}  // namespace Scripts::Analytics
