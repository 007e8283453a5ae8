/*
 * Turns a RenderFrame into GL draw calls. Render resets the statistics and hands the frame to
 * Impl::Draw, which batches it, uploads instances, vertices and glyphs, and runs the passes;
 * WarmUp sends small made-up frames down the same path so that programs and textures are ready
 * early. Initialize has to succeed before either draws anything, and Shutdown and ContextLost both
 * bring the renderer back to where Initialize can run again. The passes share GL state, so each
 * one undoes at its end the settings the next must not inherit.
 */
#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Font.h"
#include "platform/render/GlDynamicBuffer.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlPrograms.h"
#include "platform/render/GlTextures.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBatcher.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SpriteBatcher.h"

namespace Engine {
namespace {

// A fog range no distance reaches: the shader's fog term is then 1 without a branch.
constexpr float kNoFogStart = 1e30f;
constexpr float kNoFogEnd = 2e30f;

}  // namespace

// The renderer's parts: programs (GlPrograms), meshes and buffers (GlMeshCache, GlDynamicBuffer),
// textures and the glyph atlas (GlTextures), the draw list turned into batches (MeshBatcher,
// SpriteBatcher); what is here are the passes that draw those batches: the world (meshes, then
// its sprites), into the world target when it is drawn smaller, that target laid over the
// framebuffer, then the 2D layer.
struct GlRenderer::Impl {
    bool initialized = false;
    // Not owned. Null means the shared default font, which CurrentFont fetches only when it is
    // needed, so a font set early keeps the default from being loaded here.
    Font* font = nullptr;

    GlPrograms programs;
    GlMeshCache meshes;
    GlTextures textures;
    GlDynamicBuffer instances;
    GlDynamicBuffer spriteBuffer;
    unsigned int spriteVao = 0;
    MeshBatcher meshBatcher;
    SpriteBatcher spriteBatcher;
    // Counts calls of DrawMeshes that had something to draw. It is compared with each program's
    // frameStamp and is not reset when the context goes, which is harmless because rebuilt
    // programs start at stamp 0.
    std::uint64_t frameCounter = 0;
    RenderStats stats;
    float worldScale = 1.0f;
    int worldSamples = 1;
    RenderTarget worldTarget;
    // Stays set after one refusal, so a driver that cannot make the target is not asked again, and
    // the warning not repeated, on each frame. Initialize clears it for a new context.
    bool worldTargetRefused = false;
    // The composite triangle reads no vertex data, but a core context draws only with a vertex
    // array bound.
    unsigned int emptyVao = 0;

    Font& CurrentFont() { return font ? *font : Font::Default(); }

    // Records the sprite vertex layout once. The vertex array remembers the buffer name given at
    // each glVertexAttribPointer call, so the buffer is created first. Later uploads may grow its
    // storage, but they keep the name and the layout stays valid.
    void CreateSpriteVertexArray() {
        spriteBuffer.Create();
        glGenVertexArrays(1, &spriteVao);
        glBindVertexArray(spriteVao);
        glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer.Id());
        using Vertex = SpriteBatcher::Vertex;
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, mode)));
        glBindVertexArray(0);
    }

    // Clears the bound framebuffer to the frame's background (colour and depth).
    void Clear(const RenderFrame& frame, int width, int height) {
        glViewport(0, 0, width, height);
        const Color& bg = frame.camera.background;
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        // glClear obeys the depth mask: with depth writes off, the old depth values would survive
        // and hide parts of the new frame.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // The size the world is drawn at for a framebuffer of width x height.
    void WorldSize(int width, int height, int& worldWidth, int& worldHeight) const {
        // A width of 1281 at scale 0.5 is 640.5 and rounds to 641. The lower bound keeps a tiny
        // framebuffer from rounding to 0 pixels; the clamp needs width and height of at least 1,
        // which Render and WarmUp check first.
        worldWidth =
            std::clamp(static_cast<int>(std::lround(static_cast<float>(width) * worldScale)), 1, width);
        worldHeight =
            std::clamp(static_cast<int>(std::lround(static_cast<float>(height) * worldScale)), 1, height);
    }

    // The world target at that size, made again when the size changes; false when the driver
    // refuses it (said once), and the world is then drawn at full resolution.
    bool ReadyWorldTarget(int width, int height) {
        // Only the size is compared here, so a change of sample count has to destroy the target,
        // as SetWorldScale does.
        if (worldTarget.Width() == width && worldTarget.Height() == height)
            return true;
        if (worldTargetRefused)
            return false;
        if (worldTarget.Create(width, height, worldSamples, true))
            return true;
        worldTargetRefused = true;
        Log::Warning("Renderer: the driver refused a " + std::to_string(width) + "x" +
                     std::to_string(height) + " image for the world; drawing it at full resolution");
        return false;
    }

    void BeginWorld(int width, int height) {
        glViewport(0, 0, width, height);
        glEnable(GL_DEPTH_TEST);
        // Lets a surface at exactly the depth already stored pass, so something drawn later on the
        // same plane still shows.
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // The world is left-handed and triangles wind clockwise seen from their front (see
        // MeshData).
        glFrontFace(GL_CW);
        // Alpha has its own factors so that the framebuffer's alpha is not eroded: a 0.5 source
        // over 1.0 gives 0.5 + 1.0 * 0.5 = 1.0, where the colour factors would give 0.25 + 0.5 =
        // 0.75. The later passes only switch GL_BLEND on and off and rely on this setting.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    // Draws frame into the bound framebuffer of width x height, over what it holds unless clear.
    void Draw(const RenderFrame& frame, int width, int height, bool clear) {
        int worldWidth = width, worldHeight = height;
        WorldSize(width, height, worldWidth, worldHeight);
        GLint screen = 0;
        bool scaled = worldWidth < width || worldHeight < height;
        if (scaled) {
            // The framebuffer to come back to is read before the world target is bound over it. It
            // need not be 0, so a caller can have the frame drawn into a framebuffer of its own.
            glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
            scaled = ReadyWorldTarget(worldWidth, worldHeight);
            if (scaled)
                worldTarget.Bind();
        }
        // Also reached when the target was refused: the reduced size must then be dropped, or the
        // world would fill only a corner of the framebuffer.
        if (!scaled) {
            worldWidth = width;
            worldHeight = height;
        }
        stats.worldWidth = worldWidth;
        stats.worldHeight = worldHeight;
        if (clear)
            Clear(frame, worldWidth, worldHeight);
        BeginWorld(worldWidth, worldHeight);

        // Taken from the full size, not the rounded world size, since the world image is stretched
        // back to it. For 1281x720 at scale 0.5 the target is 641x360, whose own ratio is slightly
        // different.
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        const glm::mat4 viewProjection = frame.camera.ProjectionMatrix(aspect) * frame.camera.ViewMatrix();

        meshBatcher.Build(frame, textures);
        DrawMeshes(frame, viewProjection);

        Font& current = CurrentFont();
        spriteBatcher.Build(frame, current, textures, width, height);
        stats.spriteQuads = spriteBatcher.QuadCount();
        // Comes after the sprite batches are built, because laying out text can bake new glyphs
        // into the font's atlas, and before the first sprite pass, which samples it.
        textures.UploadAtlas(current);
        // One upload serves both sprite passes; each later draws its own range of batches from the
        // same buffer.
        const std::vector<SpriteBatcher::Vertex>& vertices = spriteBatcher.Vertices();
        if (!vertices.empty())
            spriteBuffer.Upload(vertices.data(), vertices.size() * sizeof(SpriteBatcher::Vertex));
        const std::size_t worldBatches = spriteBatcher.WorldBatchCount();
        // World batches come first in the list. With five batches of which three are in the world,
        // this call draws 0 to 2 and the last call draws 3 and 4.
        DrawSprites(frame, viewProjection, width, height, 0, worldBatches);
        // The world image goes down before the screen sprites, so text and pictures of the 2D
        // layer are drawn at full resolution on top of it. Without scaling both sprite passes go
        // straight to the same framebuffer.
        if (scaled) {
            worldTarget.Resolve();
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
            glViewport(0, 0, width, height);
            DrawWorldImage();
        }
        DrawSprites(frame, viewProjection, width, height, worldBatches, spriteBatcher.Batches().size());
    }

    // The world target stretched over the bound framebuffer, filtered, every pixel written.
    void DrawWorldImage() {
        const GlPrograms::CompositeProgram& p = programs.Composite();
        // Any of these tests could drop pixels of the covering triangle, and blending would mix in
        // what the framebuffer held. Depth test, culling and depth writes are put back below;
        // blending stays off, as the sprite pass enables it itself.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glUseProgram(p.id);
        glUniform1i(p.picture, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, worldTarget.ColorTexture());
        glBindVertexArray(emptyVao);
        // Three vertices without attributes: the composite vertex shader has to place them itself,
        // so a vertex array with nothing enabled is enough.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        ++stats.drawCalls;
        ++stats.worldDrawCalls;
        glEnable(GL_CULL_FACE);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    }

    void DrawMeshes(const RenderFrame& frame, const glm::mat4& viewProjection) {
        const std::vector<MeshBatcher::Batch>& batches = meshBatcher.Batches();
        if (batches.empty())
            return;
        const std::vector<float>& instanceData = meshBatcher.InstanceData();
        instances.Upload(instanceData.data(), instanceData.size() * sizeof(float));
        // Raising the counter makes every program's stamp stale at once, so each gets the new
        // camera, light and fog the first time this pass uses it.
        ++frameCounter;
        const LightParams& light = frame.light;
        const Vector3 dir = light.Direction();
        glActiveTexture(GL_TEXTURE0);

        const Material* boundMaterial = nullptr;
        const GlPrograms::MeshProgram* bound = nullptr;
        bool blending = false;
        for (const MeshBatcher::Batch& batch : batches) {
            // Blend state changes only where the batch kind changes. Transparent batches still
            // test depth but do not write it, so they cannot hide something drawn after them.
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
                GlPrograms::MeshProgram* p = programs.MeshFor(m);
                // Skipping leaves bound and boundMaterial as they were, so they still describe
                // what GL has in use. A further batch of the rejected material ends up here again,
                // and MeshFor answers from its failed flag without compiling.
                if (!p)
                    continue;
                if (p != bound) {
                    glUseProgram(p->id);
                    bound = p;
                }
                // Uniform values stay with their program in GL. Two materials that share a variant
                // therefore send camera, light and fog once, while the material values below are
                // sent for each change of material.
                if (p->frameStamp != frameCounter) {
                    p->frameStamp = frameCounter;
                    glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
                    glUniform1i(p->texture, 0);
                    glUniform3f(p->lightDirection, dir.x, dir.y, dir.z);
                    // Intensity is folded into the colour here: a red of 0.5 at intensity 2 is
                    // sent as 1.0, and the shader receives no separate intensity.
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
                // Materials without a texture use a variant built without the textured term, so
                // the bound array does not matter to them. A textured one whose array is 0 gets
                // the white array instead.
                if (!m.texture.empty()) {
                    const unsigned int array = textures.ArrayOf(m);
                    glBindTexture(GL_TEXTURE_2D_ARRAY, array ? array : textures.WhiteArray());
                }
                boundMaterial = batch.material;
            } else if (!bound) {
                continue;
            }
            // May upload the mesh in the middle of the pass, when it is new or its revision
            // changed; otherwise this is just a lookup.
            const GlMeshBuffer& gpu = meshes.Upload(*batch.mesh);
            gpu.DrawInstanced(instances.Id(), batch.firstInstance, batch.instanceCount);
            ++stats.drawCalls;
            ++stats.worldDrawCalls;
            ++stats.meshBatches;
            stats.instances += static_cast<int>(batch.instanceCount);
            // A mesh of 36 indices drawn 10 times counts 36 / 3 * 10 = 120 triangles.
            stats.triangles += gpu.indexCount() / 3 * static_cast<int>(batch.instanceCount);
        }
        glBindVertexArray(0);
        // The last batch may have been transparent, which leaves blending on and depth writes off.
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }

    // Draws sprite batches [first, last) of the frame; their vertices are uploaded.
    void DrawSprites(const RenderFrame& frame, const glm::mat4& worldViewProjection, int width, int height,
                     std::size_t first, std::size_t last) {
        if (first >= last)
            return;
        // The atlas is bound once for the whole pass. That holds because the pictures below use
        // only the units before kGlyphUnit, so no batch replaces it.
        glActiveTexture(GL_TEXTURE0 + GlPrograms::kGlyphUnit);
        glBindTexture(GL_TEXTURE_2D, textures.Atlas());
        glBindVertexArray(spriteVao);
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        // Puts (0, 0) at the bottom left with y going up, one unit per pixel of the full
        // framebuffer. For a width of 800, x = 400 maps to 0, the middle.
        const glm::mat4 screen =
            glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
        int mode = -1;  // 1: world, 0: screen
        const GlPrograms::SpriteProgram* bound = nullptr;
        int boundMode = -1;
        bool scissor = false;
        for (std::size_t b = first; b < last; ++b) {
            const SpriteBatcher::Batch& batch = spriteBatcher.Batches()[b];
            const int wanted = batch.world ? 1 : 0;
            if (wanted != mode) {
                mode = wanted;
                if (batch.world) {
                    glEnable(GL_DEPTH_TEST);
                } else {
                    glDisable(GL_DEPTH_TEST);
                }
            }
            const GlPrograms::SpriteProgram& p = programs.SpriteFor(batch.glyphs, batch.pictureCount);
            // SpriteFor returns a reference into a fixed array, so comparing addresses tells
            // whether the program changed.
            if (&p != bound) {
                glUseProgram(p.id);
                for (int k = 0; k < GlPrograms::kPictureSlots; ++k)
                    glUniform1i(p.pictures[k], k);
                glUniform1i(p.glyphs, GlPrograms::kGlyphUnit);
                glUniform3f(p.fogColor, frame.light.fogColor.r, frame.light.fogColor.g,
                            frame.light.fogColor.b);
                bound = &p;
                // The program may still hold the matrix of an earlier pass or frame, so the block
                // below is forced to send it again.
                boundMode = -1;
            }
            // Needed apart from the program check: one program can serve a world batch and then a
            // screen batch, which differ in matrix and fog. Screen sprites get the unreachable fog
            // range even when the frame has fog.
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
                // glScissor counts from the bottom left, as the screen matrix does, so y is not
                // flipped. It rejects negative sizes, so those become 0, and a clip of size 0 lets
                // nothing through.
                glScissor(static_cast<GLint>(std::floor(batch.clip.x)),
                          static_cast<GLint>(std::floor(batch.clip.y)),
                          static_cast<GLsizei>(std::ceil(std::max(batch.clip.width, 0.0f))),
                          static_cast<GLsizei>(std::ceil(std::max(batch.clip.height, 0.0f))));
            } else if (scissor) {
                glDisable(GL_SCISSOR_TEST);
                scissor = false;
            }
            // Only the units this batch samples are bound; higher ones may keep an earlier batch's
            // pictures, and the program was chosen for this picture count.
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
        // A scissor left on would also limit the glClear of the next frame to the last clip
        // rectangle.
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

// Defined here, where Impl is complete, because unique_ptr needs the full type to destroy it.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Initialize() {
    Impl& im = *_impl;
    if (im.initialized)
        return true;
    // Built first because a failed Build keeps nothing, so returning here leaves no GL objects to
    // clean up. Calling Initialize again after success does nothing.
    if (!im.programs.Build())
        return false;
    im.textures.Create();
    im.instances.Create();
    im.CreateSpriteVertexArray();
    glGenVertexArrays(1, &im.emptyVao);
    im.worldTargetRefused = false;
    im.initialized = true;
    return true;
}

// Needs the context current, since it deletes GL objects. After ContextLost it returns at once, as
// the names were already dropped.
void GlRenderer::Shutdown() {
    Impl& im = *_impl;
    if (!im.initialized)
        return;
    im.meshes.Release();
    im.textures.Release();
    im.instances.Release();
    im.spriteBuffer.Release();
    glDeleteVertexArrays(1, &im.spriteVao);
    glDeleteVertexArrays(1, &im.emptyVao);
    im.spriteVao = im.emptyVao = 0;
    im.worldTarget.Destroy();
    im.programs.Release();
    im.initialized = false;
}

// Deletes nothing: the old names mean nothing in a new context, where the same numbers could
// belong to other objects. The font, world scale and sample count are kept, so Initialize brings
// back the same setup.
void GlRenderer::ContextLost() {
    Impl& im = *_impl;
    im.meshes.Forget();
    im.textures.Forget();
    im.instances.Forget();
    im.spriteBuffer.Forget();
    im.spriteVao = im.emptyVao = 0;
    im.worldTarget.Forget();
    im.programs.Forget();
    im.initialized = false;
}

bool GlRenderer::IsInitialized() const {
    return _impl->initialized;
}

void GlRenderer::SetDataDirectory(const std::string& directory) {
    _impl->textures.SetDataDirectory(directory);
}

// A scale of 2 becomes 1, and a positive one below kMinWorldScale becomes kMinWorldScale. Zero,
// negative values and NaN become 1, NaN because it fails both comparisons.
void GlRenderer::SetWorldScale(float scale, int samples) {
    Impl& im = *_impl;
    // NaN and anything out of range fall back to the nearest sensible scale.
    im.worldScale = scale >= kMinWorldScale ? std::min(scale, 1.0f) : (scale > 0.0f ? kMinWorldScale : 1.0f);
    // ReadyWorldTarget looks only at the size and would go on using a target with the old sample
    // count.
    if (im.worldSamples != std::max(1, samples))
        im.worldTarget.Destroy();
    im.worldSamples = std::max(1, samples);
}

float GlRenderer::WorldScale() const {
    return _impl->worldScale;
}

// Keeps a pointer, not a copy, so the font has to outlive its use by the renderer.
void GlRenderer::SetFont(Font& font) {
    _impl->font = &font;
}

void GlRenderer::Prepare(const Material& material) {
    Impl& im = *_impl;
    if (!im.initialized)
        return;
    // The result is not needed: the call leaves the program in the cache, or marks the variant as
    // failed, before a frame asks for it.
    im.programs.MeshFor(material);
    if (!material.texture.empty())
        im.textures.LayerFor(material.texture);
}

void GlRenderer::PreloadTextures(const std::vector<std::string>& paths) {
    Impl& im = *_impl;
    if (!im.initialized)
        return;
    im.textures.PreloadPictures(paths);
}

void GlRenderer::WarmUp(const std::vector<const Material*>& materials, int width, int height,
                        const std::function<void(float)>& progress) {
    Impl& im = *_impl;
    if (!im.initialized || width <= 0 || height <= 0)
        return;
    // Every built-in mesh on the GPU before the first frame.
    for (const std::string& name : MeshLibrary::BuiltInNames())
        if (const Mesh* mesh = MeshLibrary::Shared().Find(name))
            im.meshes.Upload(*mesh);
    const std::vector<std::string_view> pictures = im.textures.PictureNames(GlPrograms::kPictureSlots);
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
    bool clear = true;
    const Mesh* cube = MeshLibrary::Shared().Find("Cube");
    const glm::mat4 model = DrawItem::Trs(Vector3::Zero(), Quaternion::Identity(), Vector3::One());
    for (const Material* material : materials) {
        frame.items.clear();
        // Drawn twice, plain and tinted to half alpha, so that one step can cover the blended
        // state as well as the opaque one.
        frame.AddDraw(*cube, *material, model);
        frame.AddDraw(*cube, *material, model, Color{1.0f, 1.0f, 1.0f, 0.5f});
        im.Draw(frame, width, height, clear);
        clear = false;
        finished();
    }
    frame.items.clear();
    frame.BeginTrail();
    frame.AddTrailPoint({Vector3::Zero(), 0.2f, Color::White()});
    frame.AddTrailPoint({Vector3::Up(), 0.2f, Color::White()});
    frame.particles.push_back({Vector3::Zero(), 0.2f, Color::White()});
    frame.AddLabel(Vector3::Zero(), "A", 0.5f, Color::White());
    // Still passes clear, because with no materials this is the first step drawn.
    im.Draw(frame, width, height, clear);
    clear = false;
    finished();
    for (bool glyphs : {false, true}) {
        for (std::size_t count = 0; count <= pictures.size(); ++count) {
            // A fresh frame for each step keeps the images of earlier steps out, so the batch
            // samples just count pictures. The plain image gives count 0 without text something to
            // draw.
            RenderFrame ui;
            ui.camera = frame.camera;
            ui.AddImage({0.0f, 0.0f, 8.0f, 8.0f}, Color::White());
            for (std::size_t k = 0; k < count; ++k)
                ui.AddImage({0.0f, 0.0f, 8.0f, 8.0f}, Color::White(), pictures[k]);
            if (glyphs)
                ui.AddText({0.0f, 0.0f, 32.0f, 16.0f}, "A", 12.0f, Color::White());
            im.Draw(ui, width, height, false);
            finished();
        }
    }
    // Waits until the driver has carried out all the queued draws, so the work is over when WarmUp
    // returns; the clear then wipes the test drawings away.
    glFinish();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::Render(const RenderFrame& frame, int width, int height) {
    Impl& im = *_impl;
    // Reset before the check, so a frame that is not drawn reports zeros and not the previous
    // frame's numbers. Draw itself only adds to the counters, which also drops what WarmUp
    // counted.
    im.stats = {};
    if (!im.initialized || width <= 0 || height <= 0)
        return;
    im.Draw(frame, width, height, true);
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
    // Makes the image opaque whatever alpha the framebuffer holds. Alpha is every fourth byte: for
    // a 2x1 image of 8 bytes, indices 3 and 7.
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
    // glGetString can return null, for example on an error, and building a string from null is
    // undefined, so each part falls back to a question mark.
    return std::string(renderer ? renderer : "?") + " / " + (version ? version : "?");
}

}  // namespace Engine
