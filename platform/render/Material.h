#pragma once

#include <string>

#include "platform/assets/Asset.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/MaterialPattern.h"

namespace Engine {

// How a surface looks. Shared: many draw items point to one material, so changing its colour
// changes every object that uses it.
class Material final : public Asset {
public:
    Color color = Color::White();
    // Lit by the scene's directional and ambient light; unlit shows color as is.
    bool lit = true;
    // PNG path relative to the data folder; empty for none. Multiplied with color.
    std::string texture;
    // Light the surface gives off itself, added after lighting.
    Color emission = Color::Black();
    // Fresnel rim added on lit surfaces seen edge-on: colour, and strength in its alpha. It lifts
    // round shapes off the background on a small screen.
    Color rim{1.0f, 1.0f, 1.0f, 0.25f};
    // Strength of the light's soft highlight on lit surfaces (0: matte).
    float specular = 0.0f;
    // Procedural pattern over the colour, in patternColor (its alpha is how strongly it shows).
    MaterialPattern pattern = MaterialPattern::None;
    Color patternColor = Color::Black();
    Vector2 patternScale{1.0f, 1.0f};

    template <class V>
    void Describe(V& v) {
        v.Field("color", color);
        v.Field("lit", lit);
        v.Field("texture", texture);
        v.Field("emission", emission);
        v.Field("rim", rim);
        v.Field("specular", specular);
        v.Field("pattern", pattern);
        v.Field("patternColor", patternColor);
        v.Field("patternScale", patternScale);
    }

    // The texture is a picture in the data folder like any other: it must be a file there, and the
    // data check decodes it with the game's loader.
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Engine
