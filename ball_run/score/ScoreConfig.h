#pragma once

#include "platform/assets/Asset.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"

namespace Scripts::Score {

// The "+1" of a passed ring and the shrink of its platforms.
class ScoreConfig final : public Engine::Asset {
public:
    Engine::Color announcementColor{0.4f, 0.4f, 0.4f, 0.8f};  // times the theme's UI colour
    float positionMultiplier = 1.05f;    // factor on the ball's screen position for the label
    float platformScaleDuration = 0.5f;  // seconds of the platforms' shrink
    Engine::AnimationCurve platformScaleCurve;

    template <class V>
    void Describe(V& v) {
        v.Field("announcementColor", announcementColor);
        v.Field("positionMultiplier", positionMultiplier);
        v.Field("platformScaleDuration", platformScaleDuration);
        v.Field("platformScaleCurve", platformScaleCurve);
    }
};

}  // namespace Scripts::Score
