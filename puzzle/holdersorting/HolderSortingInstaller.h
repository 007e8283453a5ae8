#pragma once

#include "platform/container/ServiceInstaller.h"
#include "puzzle/holdersorting/HolderSortingConfig.h"
#include "puzzle/holdersorting/HolderSortingService.h"

namespace Scripts::HolderSorting {

// Registers the sorting config and binds the sorting service, built eagerly.
class HolderSortingInstaller final
    : public Engine::ServiceInstaller<HolderSortingConfig, IHolderSortingService, HolderSortingService,
                                      Engine::Creation::Eager> {};

}  // namespace Scripts::HolderSorting
