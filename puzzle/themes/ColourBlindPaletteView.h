#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "puzzle/themes/ColourPaletteConfig.h"

namespace Scripts::Themes {

// While the colour-blind palette assist is on, the palette's materials show the palette's colours:
// every tile of a kind (floating, held, in its goal icon, its glow and burst) takes its new colour at
// once, and the shipped colours come back when the assist goes off or the view goes away. Materials
// are shared, so one change reaches every object that uses them.
class ColourBlindPaletteView final : public Engine::Component {
public:
    ColourPaletteConfig* palette = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("palette", palette);
    }

    // Shows the palette's colours, or the shipped ones.
    void Apply(bool colourBlind);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Kept {
        Engine::Material* material;
        Engine::Color shipped;
    };
    std::vector<Kept> _shipped;
    bool _applied = false;
    Engine::Connections _connections;
};

}  // namespace Scripts::Themes
