#pragma once

#include <string>

namespace Engine {

// The renderer's shaders. Bodies are written once in the common subset of GLSL 3.30 core and
// GLSL ES 3.00; WithHeader prepends the version line (and precision for ES) of a dialect.
class ShaderSources final {
public:
    enum class Dialect { Desktop330, Es300 };

    // Lit or unlit meshes, one instance per draw item (model matrix and colour per instance).
    static const char* MeshVertex();
    static const char* MeshFragment();
    // Screen-space or world-space quads: UI images and text, trails, particles, 3D labels.
    static const char* SpriteVertex();
    static const char* SpriteFragment();
    // A picture stretched over the whole framebuffer by one triangle (no vertex data): the world,
    // drawn at a lower resolution, laid under the 2D layer.
    static const char* CompositeVertex();
    static const char* CompositeFragment();

    // "#define" lines choosing a mesh variant: lighting, a texture sample, the
    // procedural pattern (a MaterialPattern value), and the highlight and rim terms (only on lit
    // surfaces).
    static std::string MeshDefines(bool lit, bool textured, int pattern, bool specular = true,
                                   bool rim = true);
    // "#define" lines choosing a sprite fragment variant: whether it samples the glyph atlas, and
    // how many picture slots (0 to 4) it samples.
    static std::string SpriteDefines(bool glyphs, int pictures);

    // The body behind its dialect's version line (and precision for ES), then the defines.
    static std::string WithHeader(const char* body, Dialect dialect, const std::string& defines = {});
    // The dialect of the running build: ES on the web, 3.30 core on the desktop.
    static Dialect NativeDialect();
};

}  // namespace Engine
