/*
 * Builds meshes when they are first asked for and hands out the same object afterwards. Built-in
 * shapes and custom platforms share one owning list, and a second list finds platforms by their
 * dimensions. The meshes are held by pointer, so addresses given out earlier stay valid while the
 * list grows.
 */
#include "platform/render/MeshLibrary.h"

#include "platform/render/MeshFactory.h"

#include <string>

namespace Engine {

MeshLibrary& MeshLibrary::Shared() {
    static MeshLibrary library;
    return library;
}

const std::vector<std::string>& MeshLibrary::BuiltInNames() {
    // Each name here needs its branch in Find, which otherwise returns null for it.
    static const std::vector<std::string> names = {"Tube",        "Sphere", "Platform", "Tile",
                                                   "HolderFrame", "Quad",   "Cube",     "Disc"};
    return names;
}

const Mesh* MeshLibrary::Find(std::string_view name) {
    for (const auto& mesh : _meshes) {
        if (mesh->Name() == name)
            return mesh.get();
    }
    MeshData data;
    if (name == "Tube") {
        data = MeshFactory::Tube();
    } else if (name == "Sphere") {
        data = MeshFactory::Sphere();
    } else if (name == "Platform") {
        data = MeshFactory::Platform();
    } else if (name == "Tile") {
        data = MeshFactory::RoundedBox();
    } else if (name == "HolderFrame") {
        data = MeshFactory::HolderFrame();
    } else if (name == "Quad") {
        data = MeshFactory::Quad();
    } else if (name == "Cube") {
        data = MeshFactory::Cube();
    } else if (name == "Disc") {
        data = MeshFactory::Disc();
    } else {
        // Returns before anything is stored, so an unknown name leaves the library unchanged.
        return nullptr;
    }
    _meshes.push_back(std::make_unique<Mesh>(std::string(name), std::move(data)));
    return _meshes.back().get();
}

const Mesh& MeshLibrary::Platform(float arcDegrees, float thickness, float depth) {
    // Dimensions are compared exactly and as passed in, before the factory clamps them: thickness
    // 0.5 and 0.6 give equal shapes but two meshes. The name would not do as a key, since
    // std::to_string keeps only six decimals.
    for (const PlatformKey& key : _platforms) {
        if (key.arc == arcDegrees && key.thickness == thickness && key.depth == depth)
            return *key.mesh;
    }
    // Named apart from the built-in "Platform" so Find() never hands out a custom piece.
    const std::string name = "Platform " + std::to_string(arcDegrees) + " " + std::to_string(thickness) +
                             " " + std::to_string(depth);
    _meshes.push_back(std::make_unique<Mesh>(name, MeshFactory::Platform(arcDegrees, thickness, depth)));
    // The key only borrows the mesh; _meshes owns it.
    _platforms.push_back({arcDegrees, thickness, depth, _meshes.back().get()});
    return *_meshes.back();
}

}  // namespace Engine
