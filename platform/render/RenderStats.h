#pragma once

namespace Engine {

// What the last Render() call cost.
struct RenderStats {
    int drawCalls = 0;       // GL draw calls of any kind
    int worldDrawCalls = 0;  // of them, the 3D scene's (meshes, trails, particles, 3D labels)
    int uiDrawCalls = 0;     // of them, the 2D layer's
    int meshBatches = 0;     // instanced mesh draws (one per run of equal mesh and material)
    int instances = 0;       // draw items drawn
    int triangles = 0;       // mesh triangles drawn, all instances counted
    int spriteQuads = 0;     // quads of UI, text, trails and particles
    int worldWidth = 0;      // pixels the 3D world was drawn at (see GlRenderer::SetWorldScale)
    int worldHeight = 0;
};

}  // namespace Engine
