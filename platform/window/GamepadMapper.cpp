/*
 * Compares the pad's state with the previous frame's _held and turns the differences into key
 * codes in the InputState. Apply works out all six directions and actions first, then walks them
 * in step with kKeyCodes, so that table must keep the order of the Key enum.
 */
#include "platform/window/GamepadMapper.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr int kKeyCodes[] = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                             KeyCode::DownArrow, KeyCode::Return,     KeyCode::Escape};

// A stick direction with hysteresis: it leans past kLean to start and back within kRelease to stop.
bool Leaning(float value, bool was, float sign) {
    const float along = value * sign;
    // With sign -1, a stick at -0.4 gives 0.4: too little to start a lean (0.5), enough to keep
    // one going (0.35).
    return was ? along > GamepadMapper::kRelease : along > GamepadMapper::kLean;
}
}  // namespace

void GamepadMapper::Apply(const State& pad, InputState& state) {
    const auto& b = pad.buttons;
    const float x = pad.axes[LeftX];
    const float y = pad.axes[LeftY];  // GLFW: negative is up
    std::array<bool, kKeys> now{};
    now[Left] = b[DpadLeft] || Leaning(x, _held[Left], -1.0f);
    now[Right] = b[DpadRight] || Leaning(x, _held[Right], 1.0f);
    now[Up] = b[DpadUp] || Leaning(y, _held[Up], -1.0f);
    now[Down] = b[DpadDown] || Leaning(y, _held[Down], 1.0f);
    now[Confirm] = b[A] || b[Start];
    now[BackKey] = b[B] || b[Back];
    for (int k = 0; k < kKeys; ++k) {
        const int code = kKeyCodes[k];
        if (now[k] && !_held[k]) {
            state.keysDown.push_back(code);
            state.deviceUsed = InputDevice::Gamepad;
        }
        if (now[k] && !state.GetKey(code))
            state.keysHeld.push_back(code);
        else if (!now[k] && _held[k])
            state.keysHeld.erase(std::remove(state.keysHeld.begin(), state.keysHeld.end(), code),
                                 state.keysHeld.end());
    }
    // Stored last, because both Leaning and the edge tests above need the previous frame's values.
    _held = now;
}

void GamepadMapper::Forget() {
    _held = {};
}

}  // namespace Engine
