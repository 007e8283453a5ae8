#pragma once

#include <array>

#include "platform/input/InputState.h"

namespace Engine {

// Turns a gamepad (in GLFW's standard layout) into the keys the game already knows, so a pad plays
// and works the menus through the keyboard's paths: the left stick or the pad's left and right hold
// the left and right arrows (the ball steers), up and down press the arrows (the menu focus moves),
// A and Start press Return, B and Back press Escape. Knows nothing of GLFW, so it can be tested
// without a pad.
class GamepadMapper final {
public:
    // GLFW's gamepad button and axis numbers.
    enum Button {
        A = 0,
        B = 1,
        X = 2,
        Y = 3,
        LeftBumper = 4,
        RightBumper = 5,
        Back = 6,
        Start = 7,
        Guide = 8,
        LeftThumb = 9,
        RightThumb = 10,
        DpadUp = 11,
        DpadRight = 12,
        DpadDown = 13,
        DpadLeft = 14
    };
    static constexpr int kButtons = 15;
    static constexpr int kAxes = 6;
    enum Axis { LeftX = 0, LeftY = 1 };
    // How far the stick must lean (of 1) before it counts, and how far back it must come to let go:
    // a worn stick resting near the middle steers nothing.
    static constexpr float kLean = 0.5f;
    static constexpr float kRelease = 0.35f;

    struct State {
        std::array<bool, kButtons> buttons{};
        std::array<float, kAxes> axes{};
    };

    // Adds this frame's presses (to keysDown, on the frame a direction or button starts) and what is
    // held (to keysHeld) to state. Call once per frame with the pad's state; Forget() when it goes.
    void Apply(const State& pad, InputState& state);
    void Forget();

private:
    // The game keys the pad stands for, in a fixed order.
    enum Key { Left, Right, Up, Down, Confirm, BackKey, kKeys };
    std::array<bool, kKeys> _held{};
};

}  // namespace Engine
