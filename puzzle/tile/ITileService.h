#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "puzzle/tile/TileView.h"

namespace Scripts::Tile {

// The tiles of the current stage.
class ITileService {
public:
    virtual ~ITileService() = default;
    // Every tile of the current stage in ring order, collected or not; rebuilt at each spawn. Weak:
    // a tile destroyed by anyone else reads as dead rather than dangling.
    virtual const std::vector<Engine::Handle<TileView>>& AllTiles() const = 0;
    // Seconds a jump into a holder takes (the larger of the move and jump durations).
    virtual float Duration() const = 0;
    // Raised after the tiles of a stage have been placed.
    virtual Engine::EventView<> OnSetupTiles() = 0;
};

}  // namespace Scripts::Tile
