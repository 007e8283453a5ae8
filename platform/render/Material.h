#pragma once

#include <string>

#include "platform/math/Color.h"

namespace Engine {

// How a surface looks. Shared: many draw items point to one material, so changing its colour
// changes every object that uses it.
class Material final {
public:
    Color color = Color::White();
    // Lit by the scene's directional and ambient light; unlit shows color as is.
    bool lit = true;
    // PNG path relative to the data folder; empty for none. Multiplied with color.
    std::string texture;
    // Light the surface gives off itself, added after lighting.
    Color emission = Color::Black();

    template <class V>
    void Describe(V& v) {
        v.Field("color", color);
        v.Field("lit", lit);
        v.Field("texture", texture);
        v.Field("emission", emission);
    }
};

}  // namespace Engine
