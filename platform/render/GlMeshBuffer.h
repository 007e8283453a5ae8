#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

struct MeshData;

// A mesh on the GPU laid out for instanced drawing: position (location 0), normal (1) and uv (2)
// per vertex; a model matrix (3 to 6), a colour (7) and an emission with a light weight (8) per
// instance, read from an instance buffer of kInstanceFloats floats per instance. Needs a current
// GL context.
class GlMeshBuffer final {
public:
    // Floats per instance: model matrix (16), colour (4), emission and light weight (4).
    static constexpr int kInstanceFloats = 24;

    // Makes the vertex array and buffers on first use, then (re)fills them from data.
    void Upload(const MeshData& data);
    // Draws instances [first, first + count) of instanceBuffer.
    void DrawInstanced(unsigned int instanceBuffer, std::uint32_t first, std::uint32_t count) const;
    void Release();

    int indexCount() const { return _indexCount; }
    bool uploaded() const { return _vao != 0; }

private:
    unsigned int _vao = 0;
    unsigned int _vertexBuffer = 0;
    unsigned int _indexBuffer = 0;
    int _indexCount = 0;
};

}  // namespace Engine
