#pragma once

#include <cstddef>
#include <vector>

#include "platform/reflect/FieldRange.h"
#include "shared/tile/TileConfig.h"

namespace Scripts::Platform {

// Number of slots a new ring definition has (all empty).
inline constexpr int kDefaultRingSlots = 15;
// The most slots a ring may have: one per degree.
inline constexpr std::size_t kMaxRingSlots = 360;

// One ring of a stage: which angular slots carry a platform, its spin, and an optional tile.
struct RingDefinition {
    std::vector<bool> platforms = std::vector<bool>(kDefaultRingSlots, false);
    float rotationSpeed = 0.0f;  // degrees per second about the tube axis; the sign gives the direction
    Tile::TileConfig* tile = nullptr;
    int tileLocation = 10;  // angular slot of the tile

    template <class V>
    void Describe(V& v) {
        v.Field("platforms", platforms);
        v.Field("rotationSpeed", rotationSpeed);
        v.Field("tile", tile);
        v.Field("tileLocation", tileLocation, Engine::FieldRange{0, 359});
    }
};

}  // namespace Scripts::Platform
