#include "platform/window/GamepadMapper.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Pad = GamepadMapper::State;

Pad WithButton(int button) {
    Pad pad;
    pad.buttons[static_cast<std::size_t>(button)] = true;
    return pad;
}

Pad WithStick(float x, float y) {
    Pad pad;
    pad.axes[GamepadMapper::LeftX] = x;
    pad.axes[GamepadMapper::LeftY] = y;
    return pad;
}

// Each pad input stands for one key: pressed on the frame it starts, held while it lasts.
TEST(GamepadMapper, EachButtonAndStickDirectionActsAsItsKey) {
    struct Case {
        const char* name;
        Pad pad;
        int key;
    };
    const Case cases[] = {
        {"pad left", WithButton(GamepadMapper::DpadLeft), KeyCode::LeftArrow},
        {"pad right", WithButton(GamepadMapper::DpadRight), KeyCode::RightArrow},
        {"pad up", WithButton(GamepadMapper::DpadUp), KeyCode::UpArrow},
        {"pad down", WithButton(GamepadMapper::DpadDown), KeyCode::DownArrow},
        {"stick left", WithStick(-0.8f, 0.1f), KeyCode::LeftArrow},
        {"stick right", WithStick(0.8f, -0.1f), KeyCode::RightArrow},
        {"stick up (GLFW: negative y)", WithStick(0.0f, -0.9f), KeyCode::UpArrow},
        {"A", WithButton(GamepadMapper::A), KeyCode::Return},
        {"Start", WithButton(GamepadMapper::Start), KeyCode::Return},
        {"B", WithButton(GamepadMapper::B), KeyCode::Escape},
        {"Back", WithButton(GamepadMapper::Back), KeyCode::Escape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamepadMapper mapper;
        InputState state;
        mapper.Apply(c.pad, state);
        EXPECT_EQ(state.keysDown, std::vector<int>{c.key});
        EXPECT_EQ(state.keysHeld, std::vector<int>{c.key});
        EXPECT_EQ(state.deviceUsed, InputDevice::Gamepad);
        state.BeginFrame();
        mapper.Apply(c.pad, state);  // still held: no second press
        EXPECT_TRUE(state.keysDown.empty());
        EXPECT_FALSE(state.deviceUsed.has_value()) << "a held button is no new press of the pad";
        EXPECT_TRUE(state.GetKey(c.key));
        state.BeginFrame();
        mapper.Apply(Pad{}, state);  // let go (or the pad was unplugged)
        EXPECT_TRUE(state.keysHeld.empty());
    }
}

// A stick resting a little off centre steers nothing; one that leaned stays leaning until it
// comes well back, so a hand hovering at the edge does not press the key over and over.
TEST(GamepadMapper, TheStickLeansPastAThresholdAndLetsGoBelowALowerOne) {
    GamepadMapper mapper;
    InputState state;
    int presses = 0;
    for (float x : {0.3f, 0.45f, 0.55f, 0.45f, 0.4f, 0.55f, 0.3f, 0.55f}) {
        state.BeginFrame();
        mapper.Apply(WithStick(x, 0.0f), state);
        presses += state.GetKeyDown(KeyCode::RightArrow) ? 1 : 0;
    }
    EXPECT_EQ(presses, 2);  // at the first 0.55, and again after coming back to 0.3
    EXPECT_TRUE(state.GetKey(KeyCode::RightArrow));
}

}  // namespace
}  // namespace Engine
