#pragma once

#include <array>
#include <span>

#include "platform/reflect/EnumInfo.h"

namespace Engine {

// A procedural pattern painted over a material's colour in the shader (no texture needed).
enum class MaterialPattern {
    None,
    // Diagonal stripes in world space (along x + y + z), patternScale.x stripe-and-gap periods per world
    // unit: pieces that touch or overlap continue one another's stripes.
    Stripes,
    // Bands along the world's z axis, patternScale.x band-and-gap periods per world unit.
    Bands,
    // Checker on the mesh's uv, patternScale periods (two cells each) along u and v.
    Checker,
    // Alpha fading from the centre out to the rim (object x-z radius 0.5), for soft shadows.
    SoftDisc,
    // Wall panels on the mesh's uv: patternScale.x lanes along u parted by thin seams (a fifth of
    // a lane), and patternScale.y pairs of bands along v. The colour is multiplied by patternColor
    // at the seams and halfway to it on every other band, by the pattern colour's alpha. Far away,
    // where a seam or band is smaller than a pixel, it fades to its average shade as a mipmapped
    // picture would.
    Panels,
};

template <>
struct EnumInfo<MaterialPattern> {
    static std::span<const EnumValue> Values() {
        static constexpr std::array<EnumValue, 6> values{
            {{0, "None"}, {1, "Stripes"}, {2, "Bands"}, {3, "Checker"}, {4, "SoftDisc"}, {5, "Panels"}}};
        return values;
    }
};

}  // namespace Engine
