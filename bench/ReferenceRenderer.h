#pragma once

#include <map>
#include <vector>

#include "platform/render/GlMeshBuffer.h"
#include "platform/render/RenderFrame.h"

namespace Bench {

// The least a renderer can do with the game's frame: the same meshes, grouped into the same
// instanced draws by mesh and material, through one shader that only transforms and applies a
// plain diffuse term. The game's renderer is measured against it in the same run.
class ReferenceRenderer final {
public:
    ReferenceRenderer() = default;
    ~ReferenceRenderer();
    ReferenceRenderer(const ReferenceRenderer&) = delete;
    ReferenceRenderer& operator=(const ReferenceRenderer&) = delete;

    // Needs a current GL context; false when the shader does not build.
    bool Initialize();
    // Draws frame's mesh items into the bound framebuffer of that size.
    void Render(const Engine::RenderFrame& frame, int width, int height);
    int DrawCalls() const { return _drawCalls; }

private:
    const Engine::GlMeshBuffer& Upload(const Engine::Mesh& mesh);

    unsigned int _program = 0;
    int _viewProjection = -1, _lightDirection = -1;
    unsigned int _instances = 0;
    std::size_t _instanceCapacity = 0;
    std::map<const Engine::Mesh*, Engine::GlMeshBuffer> _meshes;
    std::vector<std::uint32_t> _order;
    std::vector<float> _instanceData;
    int _drawCalls = 0;
};

}  // namespace Bench
