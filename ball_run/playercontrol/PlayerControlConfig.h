#pragma once

#include <vector>

#include "platform/assets/Asset.h"

namespace Scripts::PlayerControl {

// How the finger and the keys are read.
class PlayerControlConfig final : public Engine::Asset {
public:
    std::vector<int> handledPhysicalButtons;  // key codes reported when they go down, in this order
    bool useJoystick = true;
    float joystickSize = 0.2f;  // radius of the knob's range, screen heights
    bool useDrag = true;
    float dragAmplitude = 1.0f;  // factor on drag movements (unitless)
    bool useKeyboard = true;
    float keyboardTurnSpeed = 180.0f;    // degrees per second the held keys turn the knob round the tube
    std::vector<int> keyboardLeftKeys;   // key codes that turn the ball round to the left (clockwise)
    std::vector<int> keyboardRightKeys;  // key codes that turn it round to the right

    template <class V>
    void Describe(V& v) {
        v.Field("handledPhysicalButtons", handledPhysicalButtons);
        v.Field("useJoystick", useJoystick);
        v.Field("joystickSize", joystickSize);
        v.Field("useDrag", useDrag);
        v.Field("dragAmplitude", dragAmplitude);
        v.Field("useKeyboard", useKeyboard);
        v.Field("keyboardTurnSpeed", keyboardTurnSpeed);
        v.Field("keyboardLeftKeys", keyboardLeftKeys);
        v.Field("keyboardRightKeys", keyboardRightKeys);
    }
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::PlayerControl
