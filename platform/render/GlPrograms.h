#pragma once

#include <cstdint>

namespace Engine {

class Material;

// The renderer's shader programs: the mesh shader in one variant per set of terms a material needs
// (lit, textured, highlight, rim, pattern), compiled the first time a material asks for it, and the
// sprite shader in one variant per kind of sprite batch (with or without the glyph atlas, times 0
// to kPictureSlots pictures), all built up front. Needs a current GL context.
class GlPrograms final {
public:
    // A sprite batch samples up to this many pictures, each on its own texture unit, and the glyph
    // atlas on the unit after them.
    static constexpr int kPictureSlots = 4;
    static constexpr int kGlyphUnit = kPictureSlots;

    // One compiled variant of the mesh shader. frameStamp says for which frame its per-frame
    // uniforms (camera, light, fog) were last set, so each program gets them once per frame.
    struct MeshProgram {
        unsigned int id = 0;
        int viewProjection = -1, texture = -1, lightDirection = -1, lightColor = -1, ambient = -1, rim = -1,
            specular = -1, patternColor = -1, patternScale = -1, cameraPosition = -1, fogColor = -1,
            fogRange = -1;
        std::uint64_t frameStamp = 0;
        bool failed = false;
    };

    struct SpriteProgram {
        unsigned int id = 0;
        int viewProjection = -1, pictures[kPictureSlots] = {-1, -1, -1, -1}, glyphs = -1, fogColor = -1,
            fogRange = -1;
    };

    struct CompositeProgram {
        unsigned int id = 0;
        int picture = -1;
    };

    // Builds every sprite variant, the composite program and the plain lit mesh variant, which proves the
    // mesh shader works on this driver. False, with nothing kept, when one of them does not build.
    bool Build();
    // Deletes every program; the context must still be current.
    void Release();
    // The context is gone with its programs: forgets their names without deleting any.
    void Forget();

    // The mesh program that draws material, compiled the first time it is asked for. Null when
    // the driver rejects it.
    MeshProgram* MeshFor(const Material& material);
    // The sprite program of a batch that holds text (glyphs) or not and samples pictures slots.
    const SpriteProgram& SpriteFor(bool glyphs, int pictures) const;
    // Lays a picture over the whole framebuffer (the world drawn at a lower resolution).
    const CompositeProgram& Composite() const { return _composite; }

private:
    // Number of MaterialPattern values. Mesh variants are indexed by feature bits plus
    // kPatternStep * pattern.
    static constexpr int kPatternCount = 6;
    static constexpr int kVariantLit = 1, kVariantTextured = 2, kVariantSpecular = 4, kVariantRim = 8;
    static constexpr int kPatternStep = 16;
    static constexpr int kMeshVariants = kPatternStep * kPatternCount;
    static constexpr int kSpriteVariants = 2 * (kPictureSlots + 1);

    static int MeshVariant(const Material& material);
    static int SpriteVariant(bool glyphs, int pictures);
    MeshProgram* MeshVariantProgram(int variant);

    MeshProgram _mesh[kMeshVariants];
    SpriteProgram _sprite[kSpriteVariants];
    CompositeProgram _composite;
};

}  // namespace Engine
