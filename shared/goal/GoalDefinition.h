#pragma once

#include "shared/tile/TileConfig.h"

namespace Scripts::Goal {

// A stage goal: collect `count` tiles of one kind.
struct GoalDefinition {
    int count = 0;
    Tile::TileConfig* tile = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("count", count);
        v.Field("tile", tile);
    }
};

}  // namespace Scripts::Goal
