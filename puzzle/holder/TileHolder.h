#pragma once

#include "platform/core/Handle.h"
#include "puzzle/holder/HolderView.h"
#include "puzzle/tile/TileView.h"

namespace Scripts::Holder {

// A holder view and the tile it holds, if any.
class TileHolder final {
public:
    explicit TileHolder(HolderView* holderView) : view(holderView) {}

    HolderView* view = nullptr;
    Engine::Handle<Tile::TileView> tile;

    // No tile, or a tile that has been destroyed; a hidden tile still counts as present.
    bool IsEmpty() const { return !tile.IsAlive(); }
    // The tile when it is still alive, else null.
    Tile::TileView* Tile() const { return tile.Get(); }
};

}  // namespace Scripts::Holder
