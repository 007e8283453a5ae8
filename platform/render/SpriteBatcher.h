#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/GlPrograms.h"
#include "platform/render/GlyphQuad.h"
#include "platform/render/ScreenRect.h"

namespace Engine {

class Font;
class GlTextures;
struct RenderFrame;

// Turns a frame's camera-facing 3D sprites (trails, particles, 3D labels) and then its 2D layer
// (images, nine-slices, text) into quads, in submission order, split into as few batches as the
// sprite programs allow: a batch samples up to GlPrograms::kPictureSlots pictures and the glyph
// atlas, and a clip change, the switch from world to screen, or a large screen quad starts a new
// one. Keeps its storage between frames, so steady play allocates nothing.
class SpriteBatcher final {
public:
    // Fragment modes (see ShaderSources::SpriteFragment).
    static constexpr float kModeGlyph = 1.0f;
    static constexpr float kModeDisc = 2.0f;
    static constexpr float kModePlain = 3.0f;
    // A picture: kModePicture + the batch's picture slot it samples.
    static constexpr float kModePicture = 4.0f;

    struct Vertex {
        float x, y, z;
        float u, v;
        float r, g, b, a;
        float mode;
    };

    struct Batch {
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        unsigned int pictures[GlPrograms::kPictureSlots];
        int pictureCount;
        bool glyphs;  // holds text, so its program samples the glyph atlas
        bool large;   // holds a large quad, so it samples at most one thing (see AddQuad)
        bool world;
        bool clipped;
        ScreenRect clip;
    };

    // Builds the frame's quads for a screen of width x height pixels. Glyphs baked on the way
    // may fill font's atlas and clear it, so the quads are built again (once) when that happened.
    void Build(const RenderFrame& frame, Font& font, GlTextures& textures, int width, int height);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    // The batches of the 3D sprites come first: this many of them.
    std::size_t WorldBatchCount() const { return _worldBatches; }
    int QuadCount() const { return _quads; }

private:
    // Appends a quad (corners in order around it). texture is the picture it samples (its mode is
    // then kModePicture), 0 for a quad that samples none.
    void AddQuad(const glm::vec3 (&p)[4], const Vector2 (&uv)[4], const Color (&c)[4], float mode,
                 unsigned int texture, bool world, bool clipped, const ScreenRect& clip);
    void AddQuad(const glm::vec3 (&p)[4], const Vector2 (&uv)[4], const Color& color, float mode,
                 unsigned int texture, bool world, bool clipped = false, const ScreenRect& clip = {});
    void BuildWorld(const RenderFrame& frame, Font& font);
    void BuildUi(const RenderFrame& frame, Font& font, GlTextures& textures);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<GlyphQuad> _glyphs;
    int _quads = 0;
    std::size_t _worldBatches = 0;
    // Screen quads of at least this many pixels go into a batch sampling at most one thing.
    float _largeQuadPixels = 0.0f;
};

}  // namespace Engine
