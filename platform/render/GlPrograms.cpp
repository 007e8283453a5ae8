/*
 * Compiles the renderer's shader programs, looks up their uniform locations and picks the one a
 * batch needs. Mesh and sprite programs sit in fixed arrays whose index encodes the wanted
 * features, so a choice is arithmetic plus an array access. Build has to succeed before SpriteFor
 * or Composite gives a usable program; MeshFor compiles on demand and remembers a rejection until
 * Release or Forget.
 */
#include "platform/render/GlPrograms.h"

#include <algorithm>
#include <string>

#include "platform/render/GlHeaders.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Material.h"
#include "platform/render/ShaderSources.h"

namespace Engine {

// The shader variant a material needs: terms that add nothing (a matte surface's highlight, a
// zero rim) are left out of its program rather than computed and multiplied by 0.
int GlPrograms::MeshVariant(const Material& material) {
    // Clamped because the pattern scales the array index: the largest index is 1 + 2 + 4 + 8 + 16
    // * 5 = 95, the last slot of _mesh.
    const int pattern = std::clamp(static_cast<int>(material.pattern), 0, kPatternCount - 1);
    const bool lit = material.lit;
    // A lit, textured material with a highlight, no rim and pattern 2 gives 1 + 2 + 4 + 32 = 39.
    // An unlit material gets neither the highlight nor the rim bit, whatever its values are.
    return (lit ? kVariantLit : 0) + (material.texture.empty() ? 0 : kVariantTextured) +
           (lit && material.specular > 0.0f ? kVariantSpecular : 0) +
           (lit && material.rim.a > 0.0f ? kVariantRim : 0) + kPatternStep * pattern;
}

int GlPrograms::SpriteVariant(bool glyphs, int pictures) {
    // Slots 0 to 4 are without text, 5 to 9 with it; text with two pictures lands on 5 + 2 = 7.
    return (glyphs ? kPictureSlots + 1 : 0) + std::clamp(pictures, 0, kPictureSlots);
}

bool GlPrograms::Build() {
    bool spritesBuilt = true;
    for (bool glyphs : {false, true}) {
        for (int pictures = 0; pictures <= kPictureSlots; ++pictures) {
            SpriteProgram& sp = _sprite[SpriteVariant(glyphs, pictures)];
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
    _composite.id = GlProgram::Link(ShaderSources::CompositeVertex(), ShaderSources::CompositeFragment());
    _composite.picture = _composite.id ? glGetUniformLocation(_composite.id, "u_picture") : -1;
    // Release also deletes the programs that did link and clears the failed flags, so a later
    // Build starts from nothing.
    if (!MeshVariantProgram(kVariantLit) || !spritesBuilt || !_composite.id) {
        Release();
        return false;
    }
    return true;
}

void GlPrograms::Release() {
    for (MeshProgram& p : _mesh) {
        if (p.id)
            glDeleteProgram(p.id);
        p = {};
    }
    for (SpriteProgram& sp : _sprite) {
        if (sp.id)
            glDeleteProgram(sp.id);
        sp = {};
    }
    if (_composite.id)
        glDeleteProgram(_composite.id);
    _composite = {};
}

void GlPrograms::Forget() {
    for (MeshProgram& p : _mesh)
        p = {};
    for (SpriteProgram& sp : _sprite)
        sp = {};
    _composite = {};
}

GlPrograms::MeshProgram* GlPrograms::MeshFor(const Material& material) {
    return MeshVariantProgram(MeshVariant(material));
}

const GlPrograms::SpriteProgram& GlPrograms::SpriteFor(bool glyphs, int pictures) const {
    return _sprite[SpriteVariant(glyphs, pictures)];
}

GlPrograms::MeshProgram* GlPrograms::MeshVariantProgram(int variant) {
    MeshProgram& p = _mesh[variant];
    if (p.id)
        return &p;
    // Without this flag a rejected variant would be compiled again for every batch that asks for
    // it.
    if (p.failed)
        return nullptr;
    // Takes apart the sum made by MeshVariant: 39 / 16 is pattern 2, and the low bits of 39 switch
    // on lit, textured and highlight.
    p.id = GlProgram::Link(
        ShaderSources::MeshVertex(), ShaderSources::MeshFragment(),
        ShaderSources::MeshDefines((variant & kVariantLit) != 0, (variant & kVariantTextured) != 0,
                                   variant / kPatternStep, (variant & kVariantSpecular) != 0,
                                   (variant & kVariantRim) != 0));
    if (!p.id) {
        p.failed = true;
        return nullptr;
    }
    // A uniform the variant does not use gets location -1, which glUniform calls ignore, so
    // callers can set them all for any variant.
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
    // DrawMeshes raises its counter before comparing, so 0 never matches and a new program gets
    // its per-frame uniforms on first use.
    p.frameStamp = 0;
    return &p;
}

}  // namespace Engine
