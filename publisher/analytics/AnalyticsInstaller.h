#pragma once

#include "platform/container/ServiceInstaller.h"
#include "publisher/analytics/AnalyticsService.h"

namespace Scripts::Analytics {

// Binds the analytics service as itself (it has no interface), built eagerly.
class AnalyticsInstaller final
    : public Engine::BindingInstaller<AnalyticsService, AnalyticsService, Engine::Creation::Eager> {};

}  // namespace Scripts::Analytics
