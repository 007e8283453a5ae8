#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "puzzle/tile/TileView.h"

namespace Scripts::Collecting {

// Picks up the tiles the ball reaches while a holder is free.
class ICollectingService {
public:
    virtual ~ICollectingService() = default;
    // Tiles picked up since the current stage was spawned, in pick-up order.
    virtual const std::vector<Tile::TileView*>& CollectedTiles() const = 0;
    // Raised once per picked-up tile, after the tile has been put into a holder.
    virtual Engine::EventView<Tile::TileView&> OnCollected() = 0;
};

}  // namespace Scripts::Collecting
