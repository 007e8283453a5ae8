/*
 * Each frame is flattened into one list of coloured, textured vertices plus a list of batches that
 * mark out runs of it. Build drives the work: the 3D sprites go first, then the 2D items, and both
 * end in AddQuad, which decides whether a quad joins the last batch or opens a new one. Only the
 * last batch is ever extended, so draw order equals submission order and blending stays correct.
 * The glyph scratch list is shared by labels and UI text and is cleared before each layout.
 */
#include "platform/render/SpriteBatcher.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/render/Font.h"
#include "platform/render/GlTextures.h"
#include "platform/render/RenderFrame.h"

namespace Engine {
namespace {

// Pixel size 3D labels are laid out and baked at before being scaled into the world: large enough
// to stay sharp on a label that fills a good part of a phone screen.
constexpr float kLabelPixelSize = 64.0f;

glm::vec3 SpriteVector(const Vector3& v) {
    return {v.x, v.y, v.z};
}

}  // namespace

// World quads must be built before UI quads, because the batch count taken between the two passes
// is what separates them. AddQuad never mixes the two kinds in one batch, so that boundary is
// exact.
void SpriteBatcher::Build(const RenderFrame& frame, Font& font, GlTextures& textures, int width, int height) {
    // A quarter of the screen's area: at 1000 x 800 the limit is 200000 pixels, which a 500 x 400
    // quad just reaches.
    _largeQuadPixels = 0.25f * static_cast<float>(width) * static_cast<float>(height);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Read before any layout. If the number has moved by the end of the pass, quads stored
        // earlier may hold texture coordinates into an atlas that has since been cleared.
        const std::uint32_t generation = font.AtlasGeneration();
        _vertices.clear();
        _batches.clear();
        _quads = 0;
        BuildWorld(frame, font);
        _worldBatches = _batches.size();
        BuildUi(frame, font, textures);
        if (font.AtlasGeneration() == generation)
            break;
    }
}

// Looks only at the last batch. Each test below may drop it by setting batch to null, and the quad
// then opens a fresh one. The texture slot and the batch flags are settled before the vertices are
// written, since a picture's mode value depends on its slot.
void SpriteBatcher::AddQuad(const glm::vec3 (&p)[4], const Vector2 (&uv)[4], const Color (&c)[4], float mode,
                            unsigned int texture, bool world, bool clipped, const ScreenRect& clip) {
    constexpr int kSlots = GlPrograms::kPictureSlots;
    Batch* batch = _batches.empty() ? nullptr : &_batches.back();
    // The clip rectangles are compared only when both sides are clipped; for unclipped quads the
    // rectangle has no effect and must not split a batch.
    if (batch && (batch->world != world || batch->clipped != clipped || (clipped && !(batch->clip == clip))))
        batch = nullptr;
    // The batch's picture slot holding texture, -1 when it holds none.
    int slot = -1;
    if (batch && texture != 0)
        for (int k = 0; k < batch->pictureCount; ++k)
            if (batch->pictures[k] == texture)
                slot = k;
    // What the quad needs that the batch does not sample yet: a picture slot, or the glyphs.
    const bool addsPicture = texture != 0 && slot < 0;
    // True when joining would make the batch sample one thing more than it does now. Plain quads
    // and discs add nothing.
    const bool addsSampler = addsPicture || (batch && mode == kModeGlyph && !batch->glyphs);
    // A screen quad covering much of the screen (a dimmer, rays, a panel) goes into a batch that
    // samples at most one thing, its own picture or the one picture already there: in a batch of
    // several pictures and text every one of its pixels would pay for all of them, which on a
    // software rasteriser costs far more than another draw.
    const glm::vec3 across = p[1] - p[0];
    // The cross product of two adjacent edges gives the area, so a rotated quad is measured as
    // correctly as an upright one.
    const glm::vec3 up = p[3] - p[0];
    const bool large = !world && std::abs(across.x * up.y - across.y * up.x) >= _largeQuadPixels;
    // Counts what the batch would sample after the quad joined. A large quad showing picture A may
    // join a batch that holds only A (1 + 0 + 0), but one showing B may not (1 + 0 + 1). Testing
    // batch->large as well keeps later small quads from adding samplers to a batch that already
    // holds a large one.
    if (batch && (large || batch->large) &&
        batch->pictureCount + (batch->glyphs ? 1 : 0) + (addsSampler ? 1 : 0) > 1)
        batch = nullptr;
    // A full batch can still take quads whose picture it already holds.
    if (batch && addsPicture && batch->pictureCount == kSlots)
        batch = nullptr;
    if (!batch) {
        Batch fresh{};
        fresh.firstVertex = static_cast<std::uint32_t>(_vertices.size());
        fresh.world = world;
        fresh.clipped = clipped;
        fresh.clip = clip;
        _batches.push_back(fresh);
        batch = &_batches.back();
        // A slot found in the batch just left behind means nothing in the new one, so the picture
        // has to be registered again.
        slot = -1;
    }
    if (large)
        batch->large = true;
    if (mode == kModeGlyph)
        batch->glyphs = true;
    if (texture != 0 && slot < 0) {
        slot = batch->pictureCount++;
        batch->pictures[slot] = texture;
    }
    // The mode passed in is replaced by one that names the slot: slot 2 gives kModePicture + 2,
    // which is 6.
    if (texture != 0)
        mode = kModePicture + static_cast<float>(slot);
    // Two triangles sharing the diagonal from corner 0 to corner 2. Vertices are repeated rather
    // than indexed, hence six per quad.
    static constexpr int kCorners[6] = {0, 1, 2, 0, 2, 3};
    for (int k : kCorners)
        _vertices.push_back({p[k].x, p[k].y, p[k].z, uv[k].x, uv[k].y, c[k].r, c[k].g, c[k].b, c[k].a, mode});
    batch->vertexCount += 6;
    ++_quads;
}

// Gives all four corners the same colour and forwards to the overload above.
void SpriteBatcher::AddQuad(const glm::vec3 (&p)[4], const Vector2 (&uv)[4], const Color& color, float mode,
                            unsigned int texture, bool world, bool clipped, const ScreenRect& clip) {
    const Color c[4] = {color, color, color, color};
    AddQuad(p, uv, c, mode, texture, world, clipped, clip);
}

void SpriteBatcher::BuildWorld(const RenderFrame& frame, Font& font) {
    const CameraParams& cam = frame.camera;
    const glm::vec3 camPos = SpriteVector(cam.position);
    const glm::vec3 camRight = SpriteVector(cam.rotation * Vector3::Right());
    const glm::vec3 camUp = SpriteVector(cam.rotation * Vector3::Up());

    // Trails: camera-facing ribbons.
    for (const TrailItem& trail : frame.trails) {
        // One point makes no segment and would divide by zero in the u coordinates below; a range
        // reaching past the point pool is skipped whole.
        if (trail.pointCount < 2 || trail.firstPoint + trail.pointCount > frame.trailPoints.size())
            continue;
        const TrailPoint* pts = frame.trailPoints.data() + trail.firstPoint;
        const std::uint32_t n = trail.pointCount;
        auto edge = [&](std::uint32_t i, glm::vec3& left, glm::vec3& right) {
            const glm::vec3 p = SpriteVector(pts[i].position);
            // The direction at a point runs from its previous to its next neighbour, which smooths
            // the bends. At the two ends the missing neighbour is replaced by the point itself.
            const glm::vec3 tangent = SpriteVector(pts[std::min(i + 1, n - 1)].position) -
                                      SpriteVector(pts[i > 0 ? i - 1 : 0].position);
            // Perpendicular to both the ribbon and the line of sight, so the ribbon shows its full
            // width to the camera.
            glm::vec3 side = glm::cross(tangent, camPos - p);
            const float len = glm::length(side);
            // The cross product vanishes when the neighbours coincide or the ribbon points
            // straight at the camera; the camera's right then stands in, avoiding a division by
            // zero.
            side = len > 1e-6f ? side / len : camRight;
            left = p - side * (pts[i].width * 0.5f);
            right = p + side * (pts[i].width * 0.5f);
        };
        glm::vec3 l0, r0;
        edge(0, l0, r0);
        for (std::uint32_t i = 1; i < n; ++i) {
            glm::vec3 l1, r1;
            edge(i, l1, r1);
            // u runs from 0 to 1 over the point count, not over distance: with 5 points the first
            // segment covers 0 to 0.25.
            const float u0 = static_cast<float>(i - 1) / static_cast<float>(n - 1);
            const float u1 = static_cast<float>(i) / static_cast<float>(n - 1);
            const glm::vec3 p[4] = {l0, r0, r1, l1};
            const Vector2 uv[4] = {{u0, 0.0f}, {u0, 1.0f}, {u1, 1.0f}, {u1, 0.0f}};
            const Color c[4] = {pts[i - 1].color, pts[i - 1].color, pts[i].color, pts[i].color};
            AddQuad(p, uv, c, kModePlain, 0, true, false, {});
            // The far edge becomes the next segment's near edge, so neighbouring segments share
            // corners exactly and leave no gap.
            l0 = l1;
            r0 = r1;
        }
    }

    // Particles: soft discs facing the camera.
    for (const Particle& particle : frame.particles) {
        const glm::vec3 c = SpriteVector(particle.position);
        const glm::vec3 r = camRight * (particle.size * 0.5f);
        const glm::vec3 u = camUp * (particle.size * 0.5f);
        const glm::vec3 p[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
        const Vector2 uv[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
        AddQuad(p, uv, particle.color, kModeDisc, 0, true);
    }

    // 3D labels: laid out in pixels, then scaled onto the label's plane.
    const float lineHeight = font.LineHeight(kLabelPixelSize);
    // The scale below divides by this height. Labels come last in this method, so returning here
    // drops nothing else.
    if (lineHeight <= 0.0f)
        return;
    for (const TextLabel& label : frame.labels) {
        _glyphs.clear();
        font.Layout(frame.Text(label.textOffset, label.textLength), kLabelPixelSize, ScreenRect{},
                    label.alignH, label.alignV, false, _glyphs);
        // World units per layout pixel. With a line height of 80 and a label size of 0.5 this is
        // 0.00625, so a glyph 40 pixels wide becomes 0.25 units wide.
        const float s = label.size / lineHeight;
        const glm::vec3 right = label.faceCamera ? camRight : SpriteVector(label.rotation * Vector3::Right());
        const glm::vec3 up = label.faceCamera ? camUp : SpriteVector(label.rotation * Vector3::Up());
        const glm::vec3 origin = SpriteVector(label.position);
        for (const GlyphQuad& g : _glyphs) {
            auto at = [&](float x, float y) { return origin + right * (x * s) + up * (y * s); };
            const glm::vec3 p[4] = {at(g.x0, g.y0), at(g.x1, g.y0), at(g.x1, g.y1), at(g.x0, g.y1)};
            const Vector2 uv[4] = {{g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}, {g.u0, g.v1}};
            AddQuad(p, uv, label.color, kModeGlyph, 0, true);
        }
    }
}

void SpriteBatcher::BuildUi(const RenderFrame& frame, Font& font, GlTextures& textures) {
    for (const UiItem& item : frame.ui) {
        const Color color = item.color.WithAlpha(item.color.a * item.opacity);
        // Tested after opacity is applied, so a fully faded item costs no text layout and no
        // picture lookup.
        if (color.a <= 0.0f)
            continue;
        const ScreenRect& r = item.rect;
        const float px = r.x + item.pivot.x * r.width;
        const float py = r.y + item.pivot.y * r.height;
        const float rad = item.rotation * 0.017453292f;
        const float cs = std::cos(rad);
        const float sn = std::sin(rad);
        // Unrotated items skip the trigonometry, and their corners keep the exact coordinates they
        // were given.
        const bool rotated = item.rotation != 0.0f;
        auto at = [&](float x, float y) {
            if (!rotated)
                return glm::vec3(x, y, 0.0f);
            const float dx = x - px;
            const float dy = y - py;
            // Counter-clockwise with y pointing up: at 90 degrees a corner 10 to the right of the
            // pivot lands 10 above it.
            return glm::vec3(px + dx * cs - dy * sn, py + dx * sn + dy * cs, 0.0f);
        };
        auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                        float mode, unsigned int texture) {
            const glm::vec3 p[4] = {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
            const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            AddQuad(p, uv, color, mode, texture, false, item.clipped, item.clip);
        };

        if (item.kind == UiItem::Kind::Text) {
            _glyphs.clear();
            font.Layout(frame.Text(item.textOffset, item.textLength), item.fontSize, r, item.alignH,
                        item.alignV, item.wrap, _glyphs);
            // Every glyph turns about the pivot of the item's rectangle, so rotated text moves as
            // one block.
            for (const GlyphQuad& g : _glyphs)
                quad(g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1, kModeGlyph, 0);
            continue;
        }
        // A plain rectangle samples nothing, so it never splits a batch of pictures.
        unsigned int texture = 0;
        float mode = kModePlain;
        int tw = 1, th = 1;
        if (!item.texture.empty()) {
            mode = kModePicture;
            const GlTextures::Picture& t = textures.PictureFor(item.texture);
            texture = t.id;
            tw = t.width;
            th = t.height;
        }
        if (item.kind == UiItem::Kind::Image) {
            quad(r.x, r.y, r.x + r.width, r.y + r.height, item.uvMin.x, item.uvMin.y, item.uvMax.x,
                 item.uvMax.y, mode, texture);
            continue;
        }
        // Nine-slice: corners keep their size, edges stretch one way, the middle both ways.
        float left = item.borderLeft * item.borderScale;
        float right = item.borderRight * item.borderScale;
        float bottom = item.borderBottom * item.borderScale;
        float top = item.borderTop * item.borderScale;
        // Borders wider than the rectangle shrink in proportion: 30 and 50 in a width of 40 become
        // 15 and 25, leaving no middle. The second condition prevents dividing by zero when both
        // borders are 0 and the width is negative.
        if (left + right > r.width && left + right > 0.0f) {
            const float k = r.width / (left + right);
            left *= k;
            right *= k;
        }
        if (bottom + top > r.height && bottom + top > 0.0f) {
            const float k = r.height / (bottom + top);
            bottom *= k;
            top *= k;
        }
        const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
        const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
        // Uses the unscaled borders, since these are texture pixels: a 16 pixel border on a 64
        // pixel wide picture ends 0.25 in from the edge. Squeezed corners therefore still show
        // their whole part of the picture.
        const float us[4] = {item.uvMin.x, item.uvMin.x + item.borderLeft / static_cast<float>(tw),
                             item.uvMax.x - item.borderRight / static_cast<float>(tw), item.uvMax.x};
        const float vs[4] = {item.uvMin.y, item.uvMin.y + item.borderBottom / static_cast<float>(th),
                             item.uvMax.y - item.borderTop / static_cast<float>(th), item.uvMax.y};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                // A zero border or a squeezed-out middle leaves cells without area. With no
                // borders at all, only the middle cell is emitted.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j])
                    continue;
                quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], mode, texture);
            }
        }
    }
}

}  // namespace Engine
