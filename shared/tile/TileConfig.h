#pragma once

#include <string>

#include "platform/assets/Asset.h"
#include "platform/render/Material.h"

namespace Scripts::Tile {

// One kind of tile; tiles match when their ids are equal.
class TileConfig final : public Engine::Asset {
public:
    std::string id;
    Engine::Material* material = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("id", id);
        v.Field("material", material);
    }
};

}  // namespace Scripts::Tile
