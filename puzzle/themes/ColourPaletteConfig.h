#pragma once

#include <vector>

#include "platform/assets/Asset.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace Scripts::Themes {

// One material's colour in a palette.
struct PaletteColour {
    Engine::Material* material = nullptr;
    Engine::Color color = Engine::Color::White();

    template <class V>
    void Describe(V& v) {
        v.Field("material", material);
        v.Field("color", color);
    }
};

// Colours that take the place of the shipped ones on some materials (the tile kinds' for the
// colour-blind palette).
class ColourPaletteConfig final : public Engine::Asset {
public:
    std::vector<PaletteColour> colours;

    template <class V>
    void Describe(V& v) {
        v.Field("colours", colours);
    }
};

}  // namespace Scripts::Themes
