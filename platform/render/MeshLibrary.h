#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Mesh.h"

namespace Engine {

// The built-in meshes, looked up by name: "Tube", "Sphere", "Platform", "Tile", "HolderFrame",
// "Quad", "Cube". Each is built the first time it is asked for and lives as long as the library.
// Needs no GL context, so headless runs can hand out the same meshes.
class MeshLibrary final {
public:
    // The library the game shares.
    static MeshLibrary& Shared();

    // The built-in mesh of that name, or null for an unknown name.
    const Mesh* Find(std::string_view name);
    // A platform piece with its own arc, thickness and depth (see MeshFactory::Platform); the same
    // parameters give the same mesh.
    const Mesh& Platform(float arcDegrees, float thickness, float depth);
    // Names Find() knows.
    static const std::vector<std::string>& BuiltInNames();

private:
    std::vector<std::unique_ptr<Mesh>> _meshes;
    struct PlatformKey {
        float arc, thickness, depth;
        const Mesh* mesh;
    };
    std::vector<PlatformKey> _platforms;
};

}  // namespace Engine
