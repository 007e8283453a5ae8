#pragma once

#include "localisation/tutorial/ITutorialService.h"
#include "platform/container/ServiceInstaller.h"
#include "puzzle/tile/TileService.h"
#include "puzzle/tile/TilesConfig.h"
#include "shared/audio/ISfxService.h"
#include "shared/hapticfeedback/IHapticFeedbackService.h"
#include "shared/platform/IPlatformService.h"

namespace Scripts::Tile {

// Registers the tiles config and binds the tile service, built eagerly.
// Rings, haptics, sound and the tutorial first: their stage and tick handlers come before the
// tile's and before every puzzle service built after it (the order is written down in the
// composition root's header).
class TileInstaller final
    : public Engine::ServiceInstaller<
          TilesConfig, ITileService, TileService, Engine::Creation::Eager,
          Engine::BuiltAfter<Platform::IPlatformService, HapticFeedback::IHapticFeedbackService,
                             Audio::ISfxService, Tutorial::ITutorialService>> {};

}  // namespace Scripts::Tile
