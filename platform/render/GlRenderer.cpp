#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Font.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/GlMeshBuffer.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MipLevel.h"
#include "platform/render/ShaderSources.h"

namespace Engine {
namespace {

// Pixel size 3D labels are laid out and baked at before being scaled into the world: large enough
// to stay sharp on a label that fills a good part of a phone screen.
constexpr float kLabelPixelSize = 64.0f;

// Sprite fragment modes (see ShaderSources::SpriteFragment).
constexpr float kModeGlyph = 1.0f;
constexpr float kModeDisc = 2.0f;
constexpr float kModePlain = 3.0f;
// A picture: kModePicture + the batch's picture slot it samples.
constexpr float kModePicture = 4.0f;
// A sprite batch samples up to this many pictures, each on its own texture unit, and the glyph
// atlas on the unit after them: text, plain quads, particles and a few different pictures
// share one draw, and only a fifth picture, a change of clip or of space starts a new one.
constexpr int kPictureSlots = 4;
constexpr int kGlyphUnit = kPictureSlots;

// The sprite program of a batch that holds text (glyphs) or not, and samples pictures slots.
int SpriteVariant(bool glyphs, int pictures) {
    return (glyphs ? kPictureSlots + 1 : 0) + std::clamp(pictures, 0, kPictureSlots);
}

struct SpriteVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
    float mode;
};

struct GpuMesh {
    GlMeshBuffer buffer;
    std::uint32_t revision = 0;
};

struct Texture {
    GLuint id = 0;
    int width = 1;
    int height = 1;
};

struct MeshBatch {
    const Mesh* mesh;
    const Material* material;
    std::uint32_t firstInstance;
    std::uint32_t instanceCount;
    bool transparent;
};

struct SpriteBatch {
    std::uint32_t firstVertex;
    std::uint32_t vertexCount;
    GLuint pictures[kPictureSlots];
    int pictureCount;
    bool glyphs;  // holds text, so its program samples the glyph atlas
    bool large;   // holds a large quad, so it samples at most one thing (see AddSpriteQuad)
    bool world;
    bool clipped;
    ScreenRect clip;
};

// One compiled variant of the mesh shader. frameStamp says for which frame its per-frame
// uniforms (camera, light, fog) were last set, so each program gets them once per frame.
struct MeshProgram {
    GLuint id = 0;
    GLint viewProjection = -1, texture = -1, lightDirection = -1, lightColor = -1, ambient = -1, rim = -1,
          specular = -1, patternColor = -1, patternScale = -1, cameraPosition = -1, fogColor = -1,
          fogRange = -1;
    std::uint64_t frameStamp = 0;
    bool failed = false;
};

struct SpriteProgram {
    GLuint id = 0;
    GLint viewProjection = -1, pictures[kPictureSlots] = {-1, -1, -1, -1}, glyphs = -1, fogColor = -1,
          fogRange = -1;
};

// Number of MaterialPattern values. Mesh variants are indexed by feature bits (below) plus
// kPatternStep * pattern.
constexpr int kPatternCount = 6;
constexpr int kVariantLit = 1, kVariantTextured = 2, kVariantSpecular = 4, kVariantRim = 8;
constexpr int kPatternStep = 16;
constexpr int kMeshVariants = kPatternStep * kPatternCount;

// A fog range no distance reaches: the shader's fog term is then 1 without a branch.
constexpr float kNoFogStart = 1e30f;
constexpr float kNoFogEnd = 2e30f;

// The shader variant a material needs: terms that add nothing (a matte surface's highlight, a
// zero rim) are left out of its program rather than computed and multiplied by 0.
int MeshVariant(const Material& material) {
    const int pattern = std::clamp(static_cast<int>(material.pattern), 0, kPatternCount - 1);
    const bool lit = material.lit;
    return (lit ? kVariantLit : 0) + (material.texture.empty() ? 0 : kVariantTextured) +
           (lit && material.specular > 0.0f ? kVariantSpecular : 0) +
           (lit && material.rim.a > 0.0f ? kVariantRim : 0) + kPatternStep * pattern;
}

// Grows buffer to hold bytes (in steps of doubling, so steady frames never reallocate) and
// uploads data.
void UploadDynamic(GLenum target, GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
    glBindBuffer(target, buffer);
    if (bytes > capacity) {
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0)
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

glm::vec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
}

bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whether material's items can be drawn with shading's program and uniforms. Colour, emission and
// whether a surface is lit travel with each instance, so an unlit material can join a lit one's
// draw (its light weight of 0 leaves its colour as is); what else the program reads must match.
// Pictures are compared by the texture array holding them (see GlRenderer::Impl::LayerFor).
bool CanShareDraw(const Material& shading, unsigned int shadingArray, const Material& material,
                  unsigned int materialArray) {
    if (shading.texture.empty() != material.texture.empty() || shadingArray != materialArray ||
        shading.pattern != material.pattern)
        return false;
    if (material.pattern != MaterialPattern::None &&
        (!SameColor(shading.patternColor, material.patternColor) ||
         shading.patternScale.x != material.patternScale.x ||
         shading.patternScale.y != material.patternScale.y))
        return false;
    if (!material.lit)
        return true;
    return shading.lit && SameColor(shading.rim, material.rim) && shading.specular == material.specular;
}

bool IsTransparent(const DrawItem& item) {
    return item.material->color.a * item.tint.a < 0.999f;
}

}  // namespace

struct GlRenderer::Impl {
    bool initialized = false;
    std::string dataDirectory = TILETUBE_DATA_DIR;
    Font* font = nullptr;

    MeshProgram meshPrograms[kMeshVariants];
    std::uint64_t frameCounter = 0;
    // One per sprite variant: with or without the glyph atlas, times 0 to 4 picture slots.
    SpriteProgram spritePrograms[2 * (kPictureSlots + 1)];
    GLuint whiteTexture = 0;
    GLuint atlasTexture = 0;
    std::uint32_t atlasRevision = 0;
    const Font* atlasFont = nullptr;
    // The context has glTexStorage2D (GL 4.2, ES 3.0): textures get their whole chain at once.
    bool textureStorage = false;

    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::map<std::string, Texture, std::less<>> textures;

    // Mesh pictures, one texture array per picture size: materials whose pictures share an array
    // share a draw, each instance naming its layer.
    struct TextureArray {
        GLuint id = 0;
        int width = 0, height = 0;
        std::vector<std::string> paths;  // by layer: the array is re-made from them when it grows
    };
    struct ArrayLayer {
        GLuint array = 0;  // 0: the picture does not load; drawn plain
        int layer = 0;
    };
    std::vector<TextureArray> textureArrays;
    std::map<std::string, ArrayLayer, std::less<>> arrayLayers;
    GLuint whiteArray = 0;

    GLuint instanceBuffer = 0;
    std::size_t instanceCapacity = 0;
    GLuint spriteVao = 0;
    GLuint spriteBuffer = 0;
    std::size_t spriteCapacity = 0;

    // Per-frame scratch, kept between frames so steady play does not allocate.
    std::vector<std::uint32_t> opaqueOrder;
    std::vector<std::uint32_t> transparentOrder;
    std::vector<float> transparentDistance;
    // Per item: the material whose program and uniforms draw it (see CanShareDraw), and per
    // material of the frame the same.
    std::vector<const Material*> itemShading;
    struct ShadingEntry {
        const Material* material;
        const Mesh* mesh;
        const Material* shading;
        GLuint array;  // the texture array of the material's picture, 0 for none
    };
    std::vector<ShadingEntry> shadingOf;
    std::vector<float> instanceData;
    std::vector<MeshBatch> meshBatches;
    std::vector<SpriteVertex> spriteVertices;
    std::vector<SpriteBatch> spriteBatches;
    // Screen quads of at least this many pixels go into a batch sampling at most one thing (see
    // AddSpriteQuad).
    float largeQuadPixels = 0.0f;
    std::vector<GlyphQuad> glyphs;
    RenderStats stats;

    Font& CurrentFont() { return font ? *font : Font::Default(); }

    // The mesh program of a variant, compiled the first time it is asked for (Prepare asks for
    // every material's before the first frame). Null when the driver rejects it.
    MeshProgram* ProgramFor(int variant) {
        MeshProgram& p = meshPrograms[variant];
        if (p.id)
            return &p;
        if (p.failed)
            return nullptr;
        p.id = GlProgram::Link(
            ShaderSources::MeshVertex(), ShaderSources::MeshFragment(),
            ShaderSources::MeshDefines((variant & kVariantLit) != 0, (variant & kVariantTextured) != 0,
                                       variant / kPatternStep, (variant & kVariantSpecular) != 0,
                                       (variant & kVariantRim) != 0));
        if (!p.id) {
            p.failed = true;
            return nullptr;
        }
        p.viewProjection = glGetUniformLocation(p.id, "u_viewProjection");
        p.texture = glGetUniformLocation(p.id, "u_texture");
        p.lightDirection = glGetUniformLocation(p.id, "u_lightDirection");
        p.lightColor = glGetUniformLocation(p.id, "u_lightColor");
        p.ambient = glGetUniformLocation(p.id, "u_ambient");
        p.rim = glGetUniformLocation(p.id, "u_rim");
        p.specular = glGetUniformLocation(p.id, "u_specular");
        p.patternColor = glGetUniformLocation(p.id, "u_patternColor");
        p.patternScale = glGetUniformLocation(p.id, "u_patternScale");
        p.cameraPosition = glGetUniformLocation(p.id, "u_cameraPosition");
        p.fogColor = glGetUniformLocation(p.id, "u_fogColor");
        p.fogRange = glGetUniformLocation(p.id, "u_fogRange");
        p.frameStamp = 0;
        return &p;
    }

    const GpuMesh* Upload(const Mesh& mesh) {
        auto [it, inserted] = meshes.try_emplace(mesh.Id());
        GpuMesh& gpu = it->second;
        if (inserted || gpu.revision != mesh.Revision()) {
            gpu.buffer.Upload(mesh.Data());
            gpu.revision = mesh.Revision();
        }
        return &gpu;
    }

    // The array layer holding a mesh material's picture, loaded (and the array re-made with its
    // mipmaps) the first time it is asked for: Prepare asks for every material's before the first
    // frame.
    ArrayLayer LayerFor(std::string_view path) {
        if (auto it = arrayLayers.find(path); it != arrayLayers.end())
            return it->second;
        ArrayLayer found;
        Bitmap image;
        const std::string full = dataDirectory + "/" + std::string(path);
        if (Bitmap::Load(full, image)) {
            TextureArray* array = nullptr;
            for (TextureArray& a : textureArrays)
                if (a.width == image.width && a.height == image.height)
                    array = &a;
            if (!array) {
                textureArrays.push_back({});
                array = &textureArrays.back();
                array->width = image.width;
                array->height = image.height;
                glGenTextures(1, &array->id);
            }
            found = {array->id, static_cast<int>(array->paths.size())};
            array->paths.emplace_back(path);
            // Re-made with every layer (pictures are read again rather than kept in memory): this
            // happens only while materials are prepared. The mipmaps are made here, layer by layer:
            // the software driver's own generation took about 90 ms an array.
            glBindTexture(GL_TEXTURE_2D_ARRAY, array->id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            const auto layers = static_cast<GLsizei>(array->paths.size());
            for (int mip = 0, w = array->width, h = array->height;; ++mip) {
                glTexImage3D(GL_TEXTURE_2D_ARRAY, mip, GL_RGBA8, w, h, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             nullptr);
                if (w == 1 && h == 1)
                    break;
                w = std::max(1, w / 2);
                h = std::max(1, h / 2);
            }
            std::vector<unsigned char> level(static_cast<std::size_t>(image.width) * image.height * 4);
            std::vector<unsigned char> next;
            for (std::size_t layer = 0; layer < array->paths.size(); ++layer) {
                Bitmap picture;
                if (layer + 1 < array->paths.size() &&
                    !Bitmap::Load(dataDirectory + "/" + array->paths[layer], picture))
                    continue;
                const Bitmap& source = layer + 1 < array->paths.size() ? picture : image;
                if (source.width != array->width || source.height != array->height)
                    continue;
                // GL's first row is v = 0, the picture's bottom: upload rows bottom first.
                const std::size_t stride = static_cast<std::size_t>(source.width) * 4;
                level.resize(stride * static_cast<std::size_t>(source.height));
                for (int y = 0; y < source.height; ++y)
                    std::memcpy(
                        level.data() + static_cast<std::size_t>(y) * stride,
                        source.pixels.data() + static_cast<std::size_t>(source.height - 1 - y) * stride,
                        stride);
                int w = source.width, h = source.height;
                for (int mip = 0;; ++mip) {
                    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, mip, 0, 0, static_cast<GLint>(layer), w, h, 1,
                                    GL_RGBA, GL_UNSIGNED_BYTE, level.data());
                    if (w == 1 && h == 1)
                        break;
                    MipLevel::Halve(level.data(), w, h, next);
                    w = std::max(1, w / 2);
                    h = std::max(1, h / 2);
                    level.swap(next);
                }
            }
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
        } else {
            Log::Error("Renderer: cannot load texture " + std::string(path) + "; drawing it plain");
        }
        arrayLayers.emplace(std::string(path), found);
        return found;
    }

    GLuint ArrayOf(const Material& material) {
        return material.texture.empty() ? 0 : LayerFor(material.texture).array;
    }

    const Texture& TextureFor(std::string_view path) {
        auto it = textures.find(path);
        if (it != textures.end())
            return it->second;
        Texture texture;
        Bitmap image;
        const std::string full = dataDirectory + "/" + std::string(path);
        if (Bitmap::Load(full, image)) {
            // GL's first row is v = 0, the picture's bottom: upload rows bottom first.
            const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
            std::vector<unsigned char> flipped(image.pixels.size());
            for (int y = 0; y < image.height; ++y) {
                std::memcpy(flipped.data() + static_cast<std::size_t>(y) * stride,
                            image.pixels.data() + static_cast<std::size_t>(image.height - 1 - y) * stride,
                            stride);
            }
            glGenTextures(1, &texture.id);
            glBindTexture(GL_TEXTURE_2D, texture.id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            // Storage for the whole chain at once where the driver has it: level by level, the
            // software driver keeps each level apart and then copies them all into one chain.
            int levels = 1;
            for (int w = image.width, h = image.height; w > 1 || h > 1;
                 w = std::max(1, w / 2), h = std::max(1, h / 2))
                ++levels;
            const auto upload = [&](int mip, int w, int h, const unsigned char* pixels) {
                if (textureStorage)
                    glTexSubImage2D(GL_TEXTURE_2D, mip, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
                else
                    glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            };
            if (textureStorage)
                glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, image.width, image.height);
            upload(0, image.width, image.height, flipped.data());
            // The mipmap chain made here: the software driver's own generation is far slower.
            std::vector<unsigned char> level = std::move(flipped);
            std::vector<unsigned char> next;
            int w = image.width, h = image.height;
            for (int mip = 1; w > 1 || h > 1; ++mip) {
                MipLevel::Halve(level.data(), w, h, next);
                w = std::max(1, w / 2);
                h = std::max(1, h / 2);
                upload(mip, w, h, next.data());
                level.swap(next);
            }
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            texture.width = image.width;
            texture.height = image.height;
        } else {
            // Named as the data names it, so the line reads the same whatever the data folder.
            Log::Error("Renderer: cannot load texture " + std::string(path) + "; drawing it plain");
            texture.id = whiteTexture;
        }
        return textures.emplace(std::string(path), texture).first->second;
    }

    void UploadAtlas() {
        Font& f = CurrentFont();
        if (atlasFont == &f && atlasRevision == f.AtlasRevision())
            return;
        glBindTexture(GL_TEXTURE_2D, atlasTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, f.AtlasWidth(), f.AtlasHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     f.AtlasPixels());
        atlasRevision = f.AtlasRevision();
        atlasFont = &f;
    }

    // Appends a quad (corners in order around it) to the sprite batches. texture is the picture
    // it samples (its mode is then kModePicture), 0 for a quad that samples none.
    void AddSpriteQuad(const glm::vec3 (&p)[4], const Vector2 (&uv)[4], const Color (&c)[4], float mode,
                       GLuint texture, bool world, bool clipped, const ScreenRect& clip) {
        SpriteBatch* batch = spriteBatches.empty() ? nullptr : &spriteBatches.back();
        if (batch &&
            (batch->world != world || batch->clipped != clipped || (clipped && !(batch->clip == clip))))
            batch = nullptr;
        // The batch's picture slot holding texture, -1 when it holds none.
        int slot = -1;
        if (batch && texture != 0)
            for (int k = 0; k < batch->pictureCount; ++k)
                if (batch->pictures[k] == texture)
                    slot = k;
        // What the quad needs that the batch does not sample yet: a picture slot, or the glyphs.
        const bool addsPicture = texture != 0 && slot < 0;
        const bool addsSampler = addsPicture || (batch && mode == kModeGlyph && !batch->glyphs);
        // A screen quad covering much of the screen (a dimmer, rays, a panel) goes into a batch
        // that samples at most one thing, its own picture or the one picture already there: in a
        // batch of several pictures and text every one of its pixels would pay for all of them,
        // which on a software rasteriser costs far more than another draw.
        const glm::vec3 across = p[1] - p[0];
        const glm::vec3 up = p[3] - p[0];
        const bool large = !world && std::abs(across.x * up.y - across.y * up.x) >= largeQuadPixels;
        if (batch && (large || batch->large) &&
            batch->pictureCount + (batch->glyphs ? 1 : 0) + (addsSampler ? 1 : 0) > 1)
            batch = nullptr;
        if (batch && addsPicture && batch->pictureCount == kPictureSlots)
            batch = nullptr;
        if (!batch) {
            SpriteBatch fresh{};
            fresh.firstVertex = static_cast<std::uint32_t>(spriteVertices.size());
            fresh.world = world;
            fresh.clipped = clipped;
            fresh.clip = clip;
            spriteBatches.push_back(fresh);
            batch = &spriteBatches.back();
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
        if (texture != 0)
            mode = kModePicture + static_cast<float>(slot);
        static constexpr int kCorners[6] = {0, 1, 2, 0, 2, 3};
        for (int k : kCorners) {
            spriteVertices.push_back(
                {p[k].x, p[k].y, p[k].z, uv[k].x, uv[k].y, c[k].r, c[k].g, c[k].b, c[k].a, mode});
        }
        batch->vertexCount += 6;
        ++stats.spriteQuads;
    }

    void AddSpriteQuad(const glm::vec3 (&p)[4], const Vector2 (&uv)[4], const Color& color, float mode,
                       GLuint texture, bool world, bool clipped = false, const ScreenRect& clip = {}) {
        const Color c[4] = {color, color, color, color};
        AddSpriteQuad(p, uv, c, mode, texture, world, clipped, clip);
    }

    void BuildWorldSprites(const RenderFrame& frame) {
        const CameraParams& cam = frame.camera;
        const glm::vec3 camPos = ToGlm(cam.position);
        const glm::vec3 camRight = ToGlm(cam.rotation * Vector3::Right());
        const glm::vec3 camUp = ToGlm(cam.rotation * Vector3::Up());

        // Trails: camera-facing ribbons.
        for (const TrailItem& trail : frame.trails) {
            if (trail.pointCount < 2 || trail.firstPoint + trail.pointCount > frame.trailPoints.size())
                continue;
            const TrailPoint* pts = frame.trailPoints.data() + trail.firstPoint;
            const std::uint32_t n = trail.pointCount;
            auto edge = [&](std::uint32_t i, glm::vec3& left, glm::vec3& right) {
                const glm::vec3 p = ToGlm(pts[i].position);
                const glm::vec3 tangent =
                    ToGlm(pts[std::min(i + 1, n - 1)].position) - ToGlm(pts[i > 0 ? i - 1 : 0].position);
                glm::vec3 side = glm::cross(tangent, camPos - p);
                const float len = glm::length(side);
                side = len > 1e-6f ? side / len : camRight;
                left = p - side * (pts[i].width * 0.5f);
                right = p + side * (pts[i].width * 0.5f);
            };
            glm::vec3 l0, r0;
            edge(0, l0, r0);
            for (std::uint32_t i = 1; i < n; ++i) {
                glm::vec3 l1, r1;
                edge(i, l1, r1);
                const float u0 = static_cast<float>(i - 1) / static_cast<float>(n - 1);
                const float u1 = static_cast<float>(i) / static_cast<float>(n - 1);
                const glm::vec3 p[4] = {l0, r0, r1, l1};
                const Vector2 uv[4] = {{u0, 0.0f}, {u0, 1.0f}, {u1, 1.0f}, {u1, 0.0f}};
                const Color c[4] = {pts[i - 1].color, pts[i - 1].color, pts[i].color, pts[i].color};
                AddSpriteQuad(p, uv, c, kModePlain, 0, true, false, {});
                l0 = l1;
                r0 = r1;
            }
        }

        // Particles: soft discs facing the camera.
        for (const Particle& particle : frame.particles) {
            const glm::vec3 c = ToGlm(particle.position);
            const glm::vec3 r = camRight * (particle.size * 0.5f);
            const glm::vec3 u = camUp * (particle.size * 0.5f);
            const glm::vec3 p[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
            const Vector2 uv[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
            AddSpriteQuad(p, uv, particle.color, kModeDisc, 0, true);
        }

        // 3D labels: laid out in pixels, then scaled onto the label's plane.
        Font& f = CurrentFont();
        const float lineHeight = f.LineHeight(kLabelPixelSize);
        if (lineHeight <= 0.0f)
            return;
        for (const TextLabel& label : frame.labels) {
            glyphs.clear();
            f.Layout(frame.Text(label.textOffset, label.textLength), kLabelPixelSize, ScreenRect{},
                     label.alignH, label.alignV, false, glyphs);
            const float s = label.size / lineHeight;
            const glm::vec3 right = label.faceCamera ? camRight : ToGlm(label.rotation * Vector3::Right());
            const glm::vec3 up = label.faceCamera ? camUp : ToGlm(label.rotation * Vector3::Up());
            const glm::vec3 origin = ToGlm(label.position);
            for (const GlyphQuad& g : glyphs) {
                auto at = [&](float x, float y) { return origin + right * (x * s) + up * (y * s); };
                const glm::vec3 p[4] = {at(g.x0, g.y0), at(g.x1, g.y0), at(g.x1, g.y1), at(g.x0, g.y1)};
                const Vector2 uv[4] = {{g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}, {g.u0, g.v1}};
                AddSpriteQuad(p, uv, label.color, kModeGlyph, 0, true);
            }
        }
    }

    void BuildUi(const RenderFrame& frame) {
        Font& f = CurrentFont();
        for (const UiItem& item : frame.ui) {
            const Color color = item.color.WithAlpha(item.color.a * item.opacity);
            if (color.a <= 0.0f)
                continue;
            const ScreenRect& r = item.rect;
            const float px = r.x + item.pivot.x * r.width;
            const float py = r.y + item.pivot.y * r.height;
            const float rad = item.rotation * 0.017453292f;
            const float cs = std::cos(rad);
            const float sn = std::sin(rad);
            const bool rotated = item.rotation != 0.0f;
            auto at = [&](float x, float y) {
                if (!rotated)
                    return glm::vec3(x, y, 0.0f);
                const float dx = x - px;
                const float dy = y - py;
                return glm::vec3(px + dx * cs - dy * sn, py + dx * sn + dy * cs, 0.0f);
            };
            auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                            float mode, GLuint texture) {
                const glm::vec3 p[4] = {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
                const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
                AddSpriteQuad(p, uv, color, mode, texture, false, item.clipped, item.clip);
            };

            if (item.kind == UiItem::Kind::Text) {
                glyphs.clear();
                f.Layout(frame.Text(item.textOffset, item.textLength), item.fontSize, r, item.alignH,
                         item.alignV, item.wrap, glyphs);
                for (const GlyphQuad& g : glyphs)
                    quad(g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1, kModeGlyph, 0);
                continue;
            }
            // A plain rectangle samples nothing, so it never splits a batch of pictures.
            GLuint texture = 0;
            float mode = kModePlain;
            int tw = 1, th = 1;
            if (!item.texture.empty()) {
                mode = kModePicture;
                const Texture& t = TextureFor(item.texture);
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
            const float us[4] = {item.uvMin.x, item.uvMin.x + item.borderLeft / static_cast<float>(tw),
                                 item.uvMax.x - item.borderRight / static_cast<float>(tw), item.uvMax.x};
            const float vs[4] = {item.uvMin.y, item.uvMin.y + item.borderBottom / static_cast<float>(th),
                                 item.uvMax.y - item.borderTop / static_cast<float>(th), item.uvMax.y};
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j])
                        continue;
                    quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], mode,
                         texture);
                }
            }
        }
    }

    // Picks for every material and mesh pair of the frame the material whose program and uniforms
    // draw it: lit materials that shade alike share one; an unlit material joins a lit one drawn
    // with the same mesh when it can (so both become one instanced draw), else unlit ones that
    // shade alike share one.
    void AssignShadings(const RenderFrame& frame) {
        shadingOf.clear();
        const Material* lastMaterial = nullptr;
        const Mesh* lastMesh = nullptr;
        for (const DrawItem& item : frame.items) {
            if (!item.material || !item.mesh || (item.material == lastMaterial && item.mesh == lastMesh))
                continue;
            lastMaterial = item.material;
            lastMesh = item.mesh;
            bool known = false;
            for (const ShadingEntry& e : shadingOf)
                known = known || (e.material == item.material && e.mesh == item.mesh);
            if (!known)
                shadingOf.push_back({item.material, item.mesh, nullptr, ArrayOf(*item.material)});
        }
        for (ShadingEntry& e : shadingOf) {
            if (!e.material->lit)
                continue;
            for (const ShadingEntry& other : shadingOf) {
                if (other.shading && other.shading == other.material &&
                    CanShareDraw(*other.material, other.array, *e.material, e.array)) {
                    e.shading = other.material;
                    break;
                }
            }
            if (!e.shading)
                e.shading = e.material;
        }
        for (ShadingEntry& e : shadingOf) {
            if (e.material->lit)
                continue;
            for (const ShadingEntry& other : shadingOf) {
                if (other.mesh == e.mesh && other.material->lit &&
                    CanShareDraw(*other.shading, other.array, *e.material, e.array)) {
                    e.shading = other.shading;
                    break;
                }
            }
            for (const ShadingEntry& other : shadingOf) {
                if (e.shading)
                    break;
                if (other.shading && !other.shading->lit &&
                    CanShareDraw(*other.shading, other.array, *e.material, e.array))
                    e.shading = other.shading;
            }
            if (!e.shading)
                e.shading = e.material;
        }
    }

    const Material* ShadingOf(const Material& material, const Mesh& mesh) const {
        for (const ShadingEntry& e : shadingOf)
            if (e.material == &material && e.mesh == &mesh)
                return e.shading;
        return &material;
    }

    // Clears the bound framebuffer to the frame's background (colour and depth).
    void Clear(const RenderFrame& frame, int width, int height) {
        glViewport(0, 0, width, height);
        const Color& bg = frame.camera.background;
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Draws frame over what the bound framebuffer holds.
    void Draw(const RenderFrame& frame, int width, int height) {
        glViewport(0, 0, width, height);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // The world is left-handed and triangles wind clockwise seen from their front (see
        // MeshData).
        glFrontFace(GL_CW);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        const glm::mat4 viewProjection = frame.camera.ProjectionMatrix(aspect) * frame.camera.ViewMatrix();

        largeQuadPixels = 0.25f * static_cast<float>(width) * static_cast<float>(height);
        BuildMeshBatches(frame);
        DrawMeshes(frame, viewProjection);

        // Glyphs baked while building may fill the atlas and clear it; quads built before that
        // point at stale places, so build again (once) against the fresh atlas.
        Font& current = CurrentFont();
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::uint32_t generation = current.AtlasGeneration();
            spriteVertices.clear();
            spriteBatches.clear();
            stats.spriteQuads = 0;
            BuildWorldSprites(frame);
            BuildUi(frame);
            if (current.AtlasGeneration() == generation)
                break;
        }
        UploadAtlas();
        DrawSprites(frame, viewProjection, width, height);
    }

    void BuildMeshBatches(const RenderFrame& frame) {
        opaqueOrder.clear();
        transparentOrder.clear();
        const glm::vec3 camPos = ToGlm(frame.camera.position);
        const glm::vec3 camForward = ToGlm(frame.camera.rotation * Vector3::Forward());
        transparentDistance.resize(frame.items.size());
        itemShading.resize(frame.items.size());
        AssignShadings(frame);
        const Material* lastMaterial = nullptr;
        const Mesh* lastMesh = nullptr;
        const Material* lastShading = nullptr;
        for (std::uint32_t i = 0; i < frame.items.size(); ++i) {
            const DrawItem& item = frame.items[i];
            if (!item.mesh || !item.material || item.mesh->Data().indices.empty())
                continue;
            if (item.material != lastMaterial || item.mesh != lastMesh) {
                lastMaterial = item.material;
                lastMesh = item.mesh;
                lastShading = ShadingOf(*item.material, *item.mesh);
            }
            itemShading[i] = lastShading;
            if (IsTransparent(item)) {
                transparentOrder.push_back(i);
                // Depth along the view, not distance: items side by side at one depth (a row of
                // holders) tie, keep their order and so stay one instanced draw.
                transparentDistance[i] = glm::dot(glm::vec3(item.model[3]) - camPos, camForward);
            } else {
                opaqueOrder.push_back(i);
            }
        }
        // Opaque: grouped by shading, then mesh, so equal pairs become one instanced draw.
        std::sort(opaqueOrder.begin(), opaqueOrder.end(), [&](std::uint32_t a, std::uint32_t b) {
            const DrawItem& x = frame.items[a];
            const DrawItem& y = frame.items[b];
            if (itemShading[a] != itemShading[b])
                return std::less<const Material*>()(itemShading[a], itemShading[b]);
            if (x.mesh->Id() != y.mesh->Id())
                return x.mesh->Id() < y.mesh->Id();
            return a < b;
        });
        // Blended: far to near so nearer surfaces blend over farther ones.
        std::stable_sort(transparentOrder.begin(), transparentOrder.end(),
                         [&](std::uint32_t a, std::uint32_t b) {
                             return transparentDistance[a] > transparentDistance[b];
                         });

        meshBatches.clear();
        instanceData.clear();
        std::uint32_t instance = 0;
        auto add = [&](std::uint32_t index, bool transparent) {
            const DrawItem& item = frame.items[index];
            const Color c = item.material->color * item.tint;
            const float* m = glm::value_ptr(item.model);
            instanceData.insert(instanceData.end(), m, m + 16);
            const Color& e = item.material->emission;
            const int layer = item.material->texture.empty() ? 0 : LayerFor(item.material->texture).layer;
            // Light weight and layer share the last float: 2 * layer + lit (see the mesh shader).
            const float lightAndLayer = static_cast<float>(2 * layer) + (item.material->lit ? 1.0f : 0.0f);
            instanceData.insert(instanceData.end(), {c.r, c.g, c.b, c.a, e.r, e.g, e.b, lightAndLayer});
            const Material* shading = itemShading[index];
            if (meshBatches.empty() || meshBatches.back().mesh != item.mesh ||
                meshBatches.back().material != shading || meshBatches.back().transparent != transparent) {
                meshBatches.push_back({item.mesh, shading, instance, 0, transparent});
            }
            ++meshBatches.back().instanceCount;
            ++instance;
        };
        for (std::uint32_t i : opaqueOrder)
            add(i, false);
        for (std::uint32_t i : transparentOrder)
            add(i, true);
    }

    void DrawMeshes(const RenderFrame& frame, const glm::mat4& viewProjection) {
        if (meshBatches.empty())
            return;
        UploadDynamic(GL_ARRAY_BUFFER, instanceBuffer, instanceCapacity, instanceData.data(),
                      instanceData.size() * sizeof(float));
        ++frameCounter;
        const LightParams& light = frame.light;
        const Vector3 dir = light.Direction();
        glActiveTexture(GL_TEXTURE0);

        const Material* boundMaterial = nullptr;
        const MeshProgram* bound = nullptr;
        bool blending = false;
        for (const MeshBatch& batch : meshBatches) {
            if (batch.transparent != blending) {
                blending = batch.transparent;
                if (blending) {
                    glEnable(GL_BLEND);
                    glDepthMask(GL_FALSE);
                } else {
                    glDisable(GL_BLEND);
                    glDepthMask(GL_TRUE);
                }
            }
            if (batch.material != boundMaterial) {
                const Material& m = *batch.material;
                MeshProgram* p = ProgramFor(MeshVariant(m));
                if (!p)
                    continue;
                if (p != bound) {
                    glUseProgram(p->id);
                    bound = p;
                }
                if (p->frameStamp != frameCounter) {
                    p->frameStamp = frameCounter;
                    glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
                    glUniform1i(p->texture, 0);
                    glUniform3f(p->lightDirection, dir.x, dir.y, dir.z);
                    glUniform3f(p->lightColor, light.color.r * light.intensity,
                                light.color.g * light.intensity, light.color.b * light.intensity);
                    glUniform3f(p->ambient, light.ambient.r, light.ambient.g, light.ambient.b);
                    glUniform3f(p->cameraPosition, frame.camera.position.x, frame.camera.position.y,
                                frame.camera.position.z);
                    glUniform3f(p->fogColor, light.fogColor.r, light.fogColor.g, light.fogColor.b);
                    glUniform2f(p->fogRange, light.fog ? light.fogStart : kNoFogStart,
                                light.fog ? light.fogEnd : kNoFogEnd);
                }
                glUniform4f(p->rim, m.rim.r, m.rim.g, m.rim.b, m.rim.a);
                glUniform1f(p->specular, m.specular);
                glUniform4f(p->patternColor, m.patternColor.r, m.patternColor.g, m.patternColor.b,
                            m.patternColor.a);
                glUniform2f(p->patternScale, m.patternScale.x, m.patternScale.y);
                if (!m.texture.empty())
                    glBindTexture(GL_TEXTURE_2D_ARRAY, ArrayOf(m) ? ArrayOf(m) : whiteArray);
                boundMaterial = batch.material;
            } else if (!bound) {
                continue;
            }
            const GpuMesh* gpu = Upload(*batch.mesh);
            gpu->buffer.DrawInstanced(instanceBuffer, batch.firstInstance, batch.instanceCount);
            ++stats.drawCalls;
            ++stats.worldDrawCalls;
            ++stats.meshBatches;
            stats.instances += static_cast<int>(batch.instanceCount);
            stats.triangles += gpu->buffer.indexCount() / 3 * static_cast<int>(batch.instanceCount);
        }
        glBindVertexArray(0);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }

    void DrawSprites(const RenderFrame& frame, const glm::mat4& worldViewProjection, int width, int height) {
        if (spriteVertices.empty())
            return;
        UploadDynamic(GL_ARRAY_BUFFER, spriteBuffer, spriteCapacity, spriteVertices.data(),
                      spriteVertices.size() * sizeof(SpriteVertex));
        glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
        glBindTexture(GL_TEXTURE_2D, atlasTexture);
        glBindVertexArray(spriteVao);
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        const glm::mat4 screen =
            glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
        int mode = -1;  // 1: world, 0: screen
        const SpriteProgram* bound = nullptr;
        int boundMode = -1;
        bool scissor = false;
        for (const SpriteBatch& batch : spriteBatches) {
            const int wanted = batch.world ? 1 : 0;
            if (wanted != mode) {
                mode = wanted;
                if (batch.world) {
                    glEnable(GL_DEPTH_TEST);
                } else {
                    glDisable(GL_DEPTH_TEST);
                }
            }
            const SpriteProgram& p = spritePrograms[SpriteVariant(batch.glyphs, batch.pictureCount)];
            if (&p != bound) {
                glUseProgram(p.id);
                for (int k = 0; k < kPictureSlots; ++k)
                    glUniform1i(p.pictures[k], k);
                glUniform1i(p.glyphs, kGlyphUnit);
                glUniform3f(p.fogColor, frame.light.fogColor.r, frame.light.fogColor.g,
                            frame.light.fogColor.b);
                bound = &p;
                boundMode = -1;
            }
            if (boundMode != mode) {
                boundMode = mode;
                glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE,
                                   glm::value_ptr(batch.world ? worldViewProjection : screen));
                const bool fog = batch.world && frame.light.fog;
                glUniform2f(p.fogRange, fog ? frame.light.fogStart : kNoFogStart,
                            fog ? frame.light.fogEnd : kNoFogEnd);
            }
            if (batch.clipped) {
                if (!scissor)
                    glEnable(GL_SCISSOR_TEST);
                scissor = true;
                glScissor(static_cast<GLint>(std::floor(batch.clip.x)),
                          static_cast<GLint>(std::floor(batch.clip.y)),
                          static_cast<GLsizei>(std::ceil(std::max(batch.clip.width, 0.0f))),
                          static_cast<GLsizei>(std::ceil(std::max(batch.clip.height, 0.0f))));
            } else if (scissor) {
                glDisable(GL_SCISSOR_TEST);
                scissor = false;
            }
            for (int k = 0; k < batch.pictureCount; ++k) {
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(k));
                glBindTexture(GL_TEXTURE_2D, batch.pictures[k]);
            }
            glActiveTexture(GL_TEXTURE0);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex),
                         static_cast<GLsizei>(batch.vertexCount));
            ++stats.drawCalls;
            ++(batch.world ? stats.worldDrawCalls : stats.uiDrawCalls);
        }
        if (scissor)
            glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    }
};

GlRenderer::GlRenderer() : _impl(std::make_unique<Impl>()) {}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Initialize() {
    Impl& im = *_impl;
    if (im.initialized)
        return true;
    bool spritesBuilt = true;
    for (bool glyphs : {false, true}) {
        for (int pictures = 0; pictures <= kPictureSlots; ++pictures) {
            SpriteProgram& sp = im.spritePrograms[SpriteVariant(glyphs, pictures)];
            sp.id = GlProgram::Link(ShaderSources::SpriteVertex(), ShaderSources::SpriteFragment(),
                                    ShaderSources::SpriteDefines(glyphs, pictures));
            spritesBuilt = spritesBuilt && sp.id != 0;
            if (!sp.id)
                continue;
            sp.viewProjection = glGetUniformLocation(sp.id, "u_viewProjection");
            for (int k = 0; k < kPictureSlots; ++k)
                sp.pictures[k] = glGetUniformLocation(sp.id, ("u_picture" + std::to_string(k)).c_str());
            sp.glyphs = glGetUniformLocation(sp.id, "u_glyphs");
            sp.fogColor = glGetUniformLocation(sp.id, "u_fogColor");
            sp.fogRange = glGetUniformLocation(sp.id, "u_fogRange");
        }
    }
    // The plain lit variant must build: it proves the mesh shader works on this driver.
    const MeshProgram* lit = im.ProgramFor(1);
    if (!lit || !spritesBuilt) {
        for (MeshProgram& p : im.meshPrograms) {
            if (p.id)
                glDeleteProgram(p.id);
            p = {};
        }
        for (SpriteProgram& sp : im.spritePrograms) {
            if (sp.id)
                glDeleteProgram(sp.id);
            sp = {};
        }
        return false;
    }

    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
#ifdef __EMSCRIPTEN__
    im.textureStorage = major >= 3;
#else
    im.textureStorage = major > 4 || (major == 4 && minor >= 2);
#endif

    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &im.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, im.whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // A one-layer white array: what a mesh picture that does not load is drawn with.
    glGenTextures(1, &im.whiteArray);
    glBindTexture(GL_TEXTURE_2D_ARRAY, im.whiteArray);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, 1, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &im.atlasTexture);
    glBindTexture(GL_TEXTURE_2D, im.atlasTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    im.atlasRevision = 0;
    im.atlasFont = nullptr;

    glGenBuffers(1, &im.instanceBuffer);
    glGenBuffers(1, &im.spriteBuffer);
    glGenVertexArrays(1, &im.spriteVao);
    glBindVertexArray(im.spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, im.spriteBuffer);
    const GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, mode)));
    glBindVertexArray(0);
    im.initialized = true;
    return true;
}

void GlRenderer::Shutdown() {
    Impl& im = *_impl;
    if (!im.initialized)
        return;
    for (auto& [id, gpu] : im.meshes)
        gpu.buffer.Release();
    im.meshes.clear();
    for (auto& [path, texture] : im.textures) {
        if (texture.id != im.whiteTexture)
            glDeleteTextures(1, &texture.id);
    }
    im.textures.clear();
    for (auto& array : im.textureArrays)
        glDeleteTextures(1, &array.id);
    im.textureArrays.clear();
    im.arrayLayers.clear();
    glDeleteTextures(1, &im.whiteArray);
    glDeleteTextures(1, &im.whiteTexture);
    glDeleteTextures(1, &im.atlasTexture);
    glDeleteBuffers(1, &im.instanceBuffer);
    glDeleteBuffers(1, &im.spriteBuffer);
    glDeleteVertexArrays(1, &im.spriteVao);
    for (MeshProgram& p : im.meshPrograms) {
        if (p.id)
            glDeleteProgram(p.id);
        p = {};
    }
    for (SpriteProgram& sp : im.spritePrograms) {
        if (sp.id)
            glDeleteProgram(sp.id);
        sp = {};
    }
    im.instanceCapacity = im.spriteCapacity = 0;
    im.initialized = false;
}

void GlRenderer::ContextLost() {
    Impl& im = *_impl;
    im.meshes.clear();
    im.textures.clear();
    im.textureArrays.clear();
    im.arrayLayers.clear();
    im.whiteArray = im.whiteTexture = im.atlasTexture = 0;
    im.atlasRevision = 0;
    im.atlasFont = nullptr;
    im.instanceBuffer = im.spriteBuffer = im.spriteVao = 0;
    im.instanceCapacity = im.spriteCapacity = 0;
    for (MeshProgram& p : im.meshPrograms)
        p = {};
    for (SpriteProgram& sp : im.spritePrograms)
        sp = {};
    im.initialized = false;
}

bool GlRenderer::IsInitialized() const {
    return _impl->initialized;
}

void GlRenderer::SetDataDirectory(const std::string& directory) {
    _impl->dataDirectory = directory;
}

void GlRenderer::SetFont(Font& font) {
    _impl->font = &font;
}

void GlRenderer::Prepare(const Material& material) {
    Impl& im = *_impl;
    if (!im.initialized)
        return;
    im.ProgramFor(MeshVariant(material));
    if (!material.texture.empty())
        im.LayerFor(material.texture);
}

void GlRenderer::PreloadTextures() {
    Impl& im = *_impl;
    if (!im.initialized)
        return;
    std::error_code ec;
    const std::filesystem::path root(im.dataDirectory);
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".png")
            continue;
        // Keyed by the path relative to the data folder, as materials and UI name them.
        im.TextureFor(it->path().lexically_relative(root).generic_string());
    }
}

void GlRenderer::WarmUp(const std::vector<const Material*>& materials, int width, int height,
                        const std::function<void(float)>& progress) {
    Impl& im = *_impl;
    if (!im.initialized || width <= 0 || height <= 0)
        return;
    // Every built-in mesh on the GPU before the first frame.
    for (const std::string& name : MeshLibrary::BuiltInNames())
        if (const Mesh* mesh = MeshLibrary::Shared().Find(name))
            im.Upload(*mesh);
    std::vector<std::string_view> pictures;
    for (const auto& [name, texture] : im.textures) {
        if (pictures.size() == static_cast<std::size_t>(kPictureSlots))
            break;
        pictures.push_back(name);
    }
    // Steps: each material, the other kinds of 3D sprite, then every sprite program (a batch with
    // text or without, sampling 0 to 4 pictures). A driver builds a state's code when it is drawn,
    // so the share of steps drawn is the share built.
    const std::size_t steps = materials.size() + 1 + 2 * (pictures.size() + 1);
    std::size_t done = 0;
    auto finished = [&] {
        ++done;
        if (progress)
            progress(static_cast<float>(done) / static_cast<float>(steps));
    };
    // One clear, then every step drawn over it: a clear per step would have the driver write the
    // whole framebuffer each time.
    RenderFrame frame;
    frame.camera.position = {0.0f, 0.0f, -4.0f};
    im.Clear(frame, width, height);
    const Mesh* cube = MeshLibrary::Shared().Find("Cube");
    const glm::mat4 model = DrawItem::Trs(Vector3::Zero(), Quaternion::Identity(), Vector3::One());
    for (const Material* material : materials) {
        frame.items.clear();
        frame.AddDraw(*cube, *material, model);
        frame.AddDraw(*cube, *material, model, Color{1.0f, 1.0f, 1.0f, 0.5f});
        im.Draw(frame, width, height);
        finished();
    }
    frame.items.clear();
    frame.BeginTrail();
    frame.AddTrailPoint({Vector3::Zero(), 0.2f, Color::White()});
    frame.AddTrailPoint({Vector3::Up(), 0.2f, Color::White()});
    frame.particles.push_back({Vector3::Zero(), 0.2f, Color::White()});
    frame.AddLabel(Vector3::Zero(), "A", 0.5f, Color::White());
    im.Draw(frame, width, height);
    finished();
    for (bool glyphs : {false, true}) {
        for (std::size_t count = 0; count <= pictures.size(); ++count) {
            RenderFrame ui;
            ui.camera = frame.camera;
            ui.AddImage({0.0f, 0.0f, 8.0f, 8.0f}, Color::White());
            for (std::size_t k = 0; k < count; ++k)
                ui.AddImage({0.0f, 0.0f, 8.0f, 8.0f}, Color::White(), pictures[k]);
            if (glyphs)
                ui.AddText({0.0f, 0.0f, 32.0f, 16.0f}, "A", 12.0f, Color::White());
            im.Draw(ui, width, height);
            finished();
        }
    }
    glFinish();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::Render(const RenderFrame& frame, int width, int height) {
    Impl& im = *_impl;
    im.stats = {};
    if (!im.initialized || width <= 0 || height <= 0)
        return;
    im.Clear(frame, width, height);
    im.Draw(frame, width, height);
}

const RenderStats& GlRenderer::Stats() const {
    return _impl->stats;
}

bool GlRenderer::ReadPixels(int width, int height, std::vector<unsigned char>& rgba) const {
    if (width <= 0 || height <= 0)
        return false;
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return glGetError() == GL_NO_ERROR;
}

bool GlRenderer::SaveScreenshot(const std::string& path, int width, int height) const {
    std::vector<unsigned char> rgba;
    if (!ReadPixels(width, height, rgba))
        return false;
    return Bitmap::WritePng(path, width, height, rgba.data(), true);
}

std::string GlRenderer::DriverDescription() const {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + " / " + (version ? version : "?");
}

}  // namespace Engine
