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
};

template <>
struct EnumInfo<MaterialPattern> {
    static std::span<const EnumValue> Values() {
        static constexpr std::array<EnumValue, 5> values{
            {{0, "None"}, {1, "Stripes"}, {2, "Bands"}, {3, "Checker"}, {4, "SoftDisc"}}};
        return values;
    }
};

}  // namespace Engine
