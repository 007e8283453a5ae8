#pragma once

#include "platform/container/ServiceInstaller.h"
#include "puzzle/collecting/CollectingConfig.h"
#include "puzzle/collecting/CollectingService.h"

namespace Scripts::Collecting {

// Registers the collecting config and binds the collecting service, built eagerly.
class CollectingInstaller final
    : public Engine::ServiceInstaller<CollectingConfig, ICollectingService, CollectingService,
                                      Engine::Creation::Eager> {};

}  // namespace Scripts::Collecting
