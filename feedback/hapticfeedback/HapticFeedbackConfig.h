/*
 * Lets haptic patterns be written by name in data and holds the pattern chosen for each game
 * event. The name table stands before the config because a specialization must be declared before
 * anything instantiates it, as describing the config's pattern fields may do.
 */
#pragma once

#include <array>
#include <span>

#include "platform/assets/Asset.h"
#include "platform/haptics/HapticPattern.h"
#include "platform/reflect/EnumInfo.h"

// Haptic patterns in config data, by value name.
template <>
struct Engine::EnumInfo<Engine::HapticPattern> {
    static std::span<const EnumValue> Values() {
        // Static storage keeps the returned span valid after the call; a plain local array would
        // leave it dangling.
        static constexpr std::array<EnumValue, 8> values{{
            {0, "Selection"},
            {1, "Success"},
            {2, "Warning"},
            {3, "Failure"},
            {4, "LightImpact"},
            {5, "MediumImpact"},
            {6, "HeavyImpact"},
            {7, "None"},
        }};
        return values;
    }
};

namespace Scripts::HapticFeedback {

class HapticFeedbackConfig final : public Engine::Asset {
public:
    float minimumHapticInterval =
        0.1f;  // seconds after a haptic during which non-forced requests are dropped
    Engine::HapticPattern stageFinishedSuccess = Engine::HapticPattern::Selection;
    Engine::HapticPattern stageFinishedFailure = Engine::HapticPattern::Selection;
    Engine::HapticPattern uiButtonPressed = Engine::HapticPattern::Selection;
    Engine::HapticPattern tileCollected = Engine::HapticPattern::LightImpact;  // a tile entered a holder
    Engine::HapticPattern ballCrashed = Engine::HapticPattern::HeavyImpact;    // the ball hit a platform

    template <class V>
    void Describe(V& v) {
        // The visitor sees only these strings, so renaming a member leaves its data name
        // unchanged, and a new member stays unknown to it until described here.
        v.Field("minimumHapticInterval", minimumHapticInterval);
        v.Field("stageFinishedSuccess", stageFinishedSuccess);
        v.Field("stageFinishedFailure", stageFinishedFailure);
        v.Field("uiButtonPressed", uiButtonPressed);
        v.Field("tileCollected", tileCollected);
        v.Field("ballCrashed", ballCrashed);
    }
};

}  // namespace Scripts::HapticFeedback
