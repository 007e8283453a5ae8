#pragma once

#include <functional>

namespace Engine {

class World;
struct RenderFrame;

// Turns the world's drawing components (camera, light, mesh renderers, trails, particles, 3D text)
// into one frame for the renderer. Reuses the frame's storage, so steady play allocates nothing.
class SceneRenderer final {
public:
    // Adds the 2D layer (the UI toolkit's canvases) after the 3D scene.
    using OverlayBuilder = std::function<void(World&, RenderFrame&)>;
    static void AddOverlay(OverlayBuilder builder);

    static void Build(World& world, RenderFrame& frame);
};

}  // namespace Engine
