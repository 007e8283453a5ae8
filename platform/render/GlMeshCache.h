#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/GlMeshBuffer.h"

namespace Engine {

class Mesh;

// The meshes on the GPU, one buffer per mesh, uploaded on first use and again when the mesh's
// revision changes. Needs a current GL context.
class GlMeshCache final {
public:
    // The mesh's buffer, uploaded now if it is new or changed.
    const GlMeshBuffer& Upload(const Mesh& mesh);
    // Deletes every buffer; the context must still be current.
    void Release();
    // The context is gone with the buffers: forgets them without deleting any.
    void Forget();

private:
    struct GpuMesh {
        GlMeshBuffer buffer;
        std::uint32_t revision = 0;
    };
    std::unordered_map<std::uint64_t, GpuMesh> _meshes;
};

}  // namespace Engine
