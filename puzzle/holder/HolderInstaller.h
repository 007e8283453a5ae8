#pragma once

#include "platform/container/ServiceInstaller.h"
#include "puzzle/holder/HolderConfig.h"
#include "puzzle/holder/HolderService.h"

namespace Scripts::Holder {

// Registers the holder config and binds the holder service, built eagerly.
// The tiles of a stage exist before its holders are laid out on the same spawn.
class HolderInstaller final
    : public Engine::ServiceInstaller<HolderConfig, IHolderService, HolderService, Engine::Creation::Eager,
                                      Engine::BuiltAfter<Tile::ITileService>> {};

}  // namespace Scripts::Holder
