#pragma once

#include <string>

#include "platform/graphics/Renderer.h"
#include "platform/render/MeshLibrary.h"

namespace Engine {

// Draws one of the procedural meshes ("Tube", "Sphere", "Platform", "Tile", "HolderFrame", "Quad",
// "Cube") with the object's world transform.
class MeshRenderer final : public Renderer {
public:
    std::string mesh = "Cube";

    MeshRenderer() : Renderer(Kind::Mesh) {}

    // The library's mesh of that name, or null for an unknown name. Looked up again only when the
    // name changes, so drawing does not compare names every frame.
    const Mesh* ResolvedMesh() {
        if (!_resolvedValid || _resolvedName != mesh) {
            _resolved = MeshLibrary::Shared().Find(mesh);
            _resolvedName = mesh;
            _resolvedValid = true;
        }
        return _resolved;
    }

    // Draws this mesh in place of the named one until the name changes (null: the named one again).
    // The mesh is the caller's and must outlive the renderer.
    void SetMesh(const Mesh* custom) {
        _resolved = custom;
        _resolvedName = mesh;
        _resolvedValid = custom != nullptr;
    }

    template <class V>
    void Describe(V& v) {
        Renderer::Describe(v);
        v.Field("mesh", mesh);
    }

private:
    const Mesh* _resolved = nullptr;
    std::string _resolvedName;
    bool _resolvedValid = false;
};

}  // namespace Engine
