#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/Mesh.h"

namespace Scripts::Tile {

// The body of a tile cut to its kind's outline: a flat slab as thick as the square tile, its two
// faces textured with the kind's face picture (the picture's square over the face's square, as on
// the square tile), a bevel round both faces and a wall along the outline. The wall and the bevel
// take the picture's colour at the outline.
class TileShapeMesh final {
public:
    // The mesh of that outline (see TileConfig::outline), made the first time it is asked for and kept
    // for the run: tiles of one kind share it, so the renderer draws them in one batch.
    static const Engine::Mesh& For(const std::vector<Engine::Vector2>& outline);
    static Engine::MeshData Build(const std::vector<Engine::Vector2>& outline);

    static constexpr float kHalfThickness = 0.125f;  // as the square tile: 0.25 thick
    static constexpr float kBevel = 0.05f;           // how far the flat face stands in from the outline
    static constexpr float kWallHalf = 0.07f;        // the wall's half height; the bevel spans the rest
};

}  // namespace Scripts::Tile
