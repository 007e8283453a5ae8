#pragma once

#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"

namespace Scripts::Tile {

// One kind of tile; tiles match when their ids are equal.
class TileConfig final : public Engine::Asset {
public:
    std::string id;
    Engine::Material* material = nullptr;
    // The tile's own outline, so that kinds are told apart by shape as well as by symbol and colour:
    // points of the face (x right, y up, the face's square from -0.5 to 0.5) going round the centre
    // counter-clockwise, each seen from the centre in a direction of its own. Empty: a square tile.
    std::vector<Engine::Vector2> outline;

    template <class V>
    void Describe(V& v) {
        v.Field("id", id);
        v.Field("material", material);
        v.Field("outline", outline);
    }

    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Tile
