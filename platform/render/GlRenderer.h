#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderFrame.h"
#include "platform/render/RenderStats.h"

namespace Engine {

class Font;
class Material;

// Draws a RenderFrame with OpenGL 3.3 core (WebGL2 on the web): the 3D items batched into
// instanced draws by mesh and material, then trails, particles and 3D labels, then the 2D layer
// in submission order. Meshes and textures are uploaded on first use and kept. The world can be
// drawn at a lower resolution than the 2D layer (SetWorldScale).
class GlRenderer final {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the shaders and makes the shared buffers. Needs a current GL context; false (with
    // the driver's message in the log) when a shader does not compile.
    bool Initialize();
    // Frees every GL object; the context must still be current.
    void Shutdown();
    // The context was lost (a browser may take it back at any time) and with it every GL object:
    // forgets their names without deleting any. Initialize, once the context is restored, builds
    // the programs and shared buffers again; meshes, textures and the glyph atlas are uploaded
    // again from their sources on first use, as on the first frame.
    void ContextLost();
    bool IsInitialized() const;

    // Folder that material and UI texture paths are relative to (default: the shipped data).
    void SetDataDirectory(const std::string& directory);
    // Font of UI text and 3D labels (default: Font::Default()); must outlive the renderer.
    void SetFont(Font& font);

    // Compiles the shader variant of material and loads its texture now, so the first frame that
    // shows it does not stall.
    void Prepare(const Material& material);
    // Loads (and mipmaps) these UI pictures (paths in the data folder), which are otherwise loaded
    // when first drawn. A picture left out still loads on first draw.
    void PreloadTextures(const std::vector<std::string>& paths);
    // Uploads every built-in mesh, then draws each material once opaque and once blended, and each
    // kind of sprite, into the bound framebuffer of that size, waits for it and clears it. A
    // software driver builds the code of a shader for each drawing state on its first draw; this
    // moves that off the first frames. progress, when given, is told the share done (0..1) after
    // each material and each kind of sprite, so a loading screen can show it; it may draw
    // elsewhere, but must bind this framebuffer again before it returns.
    void WarmUp(const std::vector<const Material*>& materials, int width, int height,
                const std::function<void(float)>& progress = {});

    // Draws the 3D world (meshes, trails, particles, 3D labels) at scale times the framebuffer's
    // size each way (clamped to kMinWorldScale..1), into a target of its own with up to samples
    // per pixel that is then stretched over the framebuffer; the 2D layer is drawn over it at full
    // resolution. Pixels cost most on phones with dense screens and on software rasterisers,
    // and the world's edges blur least of anything on screen. 1 (the default): everything is
    // drawn straight into the framebuffer.
    void SetWorldScale(float scale, int samples = 1);
    float WorldScale() const;
    static constexpr float kMinWorldScale = 0.25f;

    // Draws frame into the bound framebuffer (the window's, or a RenderTarget's) of that size.
    void Render(const RenderFrame& frame, int width, int height);
    const RenderStats& Stats() const;

    // RGBA8 pixels of the bound framebuffer, bottom row first, alpha forced opaque.
    bool ReadPixels(int width, int height, std::vector<unsigned char>& rgba) const;
    // Reads the bound framebuffer and writes it as a PNG (top row first, as viewers expect).
    bool SaveScreenshot(const std::string& path, int width, int height) const;

    // GL_RENDERER and GL_VERSION of the context, for logs.
    std::string DriverDescription() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
