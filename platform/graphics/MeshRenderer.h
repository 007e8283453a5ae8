#pragma once

#include <string>

#include "platform/graphics/Renderer.h"

namespace Engine {

// Draws one of the procedural meshes ("Tube", "Sphere", "Platform", "Tile", "HolderFrame", "Quad",
// "Cube") with the object's world transform.
class MeshRenderer final : public Renderer {
public:
    std::string mesh = "Cube";

    template <class V>
    void Describe(V& v) {
        Renderer::Describe(v);
        v.Field("mesh", mesh);
    }
};

}  // namespace Engine
