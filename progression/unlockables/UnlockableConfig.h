#pragma once

#include <string>

#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
#include "platform/math/Color.h"
#include "progression/unlockables/EUnlockableType.h"

namespace Scripts::Unlockables {

// One shop item: its identity, its group, its shop picture, and the look it gives the ball.
class UnlockableConfig final : public Engine::Asset {
public:
    std::string id;  // stored in the settings; compared exactly
    EUnlockableType type = EUnlockableType::None;
    Engine::SpriteRef storeImage;
    // Colour of the ball's trail while this item is the selected one of its type.
    Engine::Color trailColor = Engine::Color::White();
    // The trail's colour under the colour-blind palette assist (none given, alpha 0: trailColor).
    Engine::Color colourBlindTrailColor = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // Translation code of the item's name, shown on its shop widget (empty: no name).
    std::string nameCode;

    // The trail's colour as the player's assists want it.
    Engine::Color ShownTrailColor(bool colourBlind) const {
        return colourBlind && colourBlindTrailColor.a > 0.0f ? colourBlindTrailColor : trailColor;
    }

    template <class V>
    void Describe(V& v) {
        v.Field("id", id);
        v.Field("type", type);
        v.Field("storeImage", storeImage);
        v.Field("trailColor", trailColor);
        v.Field("colourBlindTrailColor", colourBlindTrailColor);
        v.Field("nameCode", nameCode);
    }
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Unlockables
