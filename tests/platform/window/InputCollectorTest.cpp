/*
 * Checks how window events become the per-frame input state that a game reads. Frames are
 * bracketed: BeginFrame is handed an InputState, the events are fed in, EndFrame closes the frame,
 * and the expectations are read after that. The fixture keeps one collector and one state for a
 * whole test, so edges can be seen to vanish in the next frame while held values and the pointer
 * position carry over. The closing cases need no collector: they test the static conversion from
 * window units to framebuffer pixels.
 */
#include "platform/window/InputCollector.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace Engine {
namespace {

using Action = InputCollector::KeyAction;

class InputCollectorTest : public testing::Test {
protected:
    InputCollector collector;
    InputState state;

    // Runs one frame in which events() happens.
    template <class F>
    void Frame(F events) {
        // Only BeginFrame is given the state; the events and EndFrame go without it, so the state
        // has to outlive the frame.
        collector.BeginFrame(state);
        events();
        collector.EndFrame();
    }
};

TEST_F(InputCollectorTest, PointerEdgesLastOneFrameAndHeldLastsUntilRelease) {
    Frame([&] { collector.OnPointerButton(true, {10, 20}); });
    EXPECT_TRUE(state.pointerDown);
    EXPECT_TRUE(state.pointerHeld);
    EXPECT_FALSE(state.pointerUp);
    EXPECT_EQ(state.pointerPosition, Vector2(10, 20));

    Frame([&] { collector.OnPointerMove({30, 40}); });
    EXPECT_FALSE(state.pointerDown);
    EXPECT_TRUE(state.pointerHeld);
    EXPECT_EQ(state.pointerPosition, Vector2(30, 40));

    // The release brings its own position, with no move before it; the empty frame that follows
    // must still report (31, 41).
    Frame([&] { collector.OnPointerButton(false, {31, 41}); });
    EXPECT_TRUE(state.pointerUp);
    EXPECT_FALSE(state.pointerHeld);

    Frame([] {});
    EXPECT_FALSE(state.pointerUp);
    EXPECT_EQ(state.pointerPosition, Vector2(31, 41));
}

// Press and release both arrive before the frame closes. Comparing held values from one frame to
// the next would miss the tap, so both edges must be reported although held ends up false.
TEST_F(InputCollectorTest, ATapInsideOneFrameShowsBothEdges) {
    Frame([&] {
        collector.OnPointerButton(true, {5, 5});
        collector.OnPointerButton(false, {5, 5});
    });
    EXPECT_TRUE(state.pointerDown);
    EXPECT_TRUE(state.pointerUp);
    EXPECT_FALSE(state.pointerHeld);
}

TEST_F(InputCollectorTest, KeysGoDownOnceAndStayHeldThroughRepeats) {
    Frame([&] {
        collector.OnKey(KeyCode::Escape, Action::Press);
        collector.OnKey('A', Action::Press);
    });
    // Compared as a vector, so the order of the presses counts too.
    EXPECT_EQ(state.keysDown, (std::vector<int>{KeyCode::Escape, 'A'}));
    EXPECT_TRUE(state.GetKey('A'));

    Frame([&] { collector.OnKey('A', Action::Repeat); });
    EXPECT_TRUE(state.keysDown.empty()) << "a repeat is not a new press";
    EXPECT_TRUE(state.GetKey('A'));

    Frame([&] { collector.OnKey('A', Action::Release); });
    EXPECT_FALSE(state.GetKey('A'));
    // Escape was pressed two frames earlier and never released, so letting go of A must take out A
    // alone.
    EXPECT_TRUE(state.GetKey(KeyCode::Escape));
}

// The device of a frame's last press, for the texts that name it; moving the mouse, releasing, and a
// modifier alone say nothing, and the next frame starts without one.
TEST_F(InputCollectorTest, AFrameNamesTheDeviceOfItsLastPress) {
    // The events take the collector as a parameter so that each row can run on its own; nullopt
    // means that the frame names no device.
    struct Case {
        const char* name;
        std::function<void(InputCollector&)> events;
        std::optional<InputDevice> device;
    };
    const Case cases[] = {
        {"button",
         [](InputCollector& c) {
             c.OnPointerButton(true, {1, 1});
         },
         InputDevice::Mouse},
        {"key", [](InputCollector& c) { c.OnKey(KeyCode::RightArrow, Action::Press); },
         InputDevice::Keyboard},
        {"key, then button",
         [](InputCollector& c) {
             c.OnKey('a', Action::Press);
             c.OnPointerButton(true, {1, 1});
         },
         InputDevice::Mouse},
        {"button, then key",
         [](InputCollector& c) {
             c.OnPointerButton(true, {1, 1});
             c.OnKey(KeyCode::Return, Action::Press);
         },
         InputDevice::Keyboard},
        {"mouse moved",
         [](InputCollector& c) {
             c.OnPointerMove({5, 5});
         },
         std::nullopt},
        {"Alt alone", [](InputCollector& c) { c.OnKey(KeyCode::LeftAlt, Action::Press); }, std::nullopt},
        {"key repeat", [](InputCollector& c) { c.OnKey('a', Action::Repeat); }, std::nullopt},
        {"key released", [](InputCollector& c) { c.OnKey('a', Action::Release); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputCollector fresh;
        InputState frame;
        fresh.BeginFrame(frame);
        c.events(fresh);
        fresh.EndFrame();
        EXPECT_EQ(frame.deviceUsed, c.device);
        // The same state goes through an empty frame, which must clear the device set by the row.
        fresh.BeginFrame(frame);
        fresh.EndFrame();
        EXPECT_FALSE(frame.deviceUsed.has_value());
    }
}

TEST_F(InputCollectorTest, TypedTextIsUtf8WithEditingKeys) {
    Frame([&] {
        // These code points take one, two, two and four bytes: 0xE9, for one, becomes C3 A9.
        for (std::uint32_t cp : {0x43u /* C */, 0xE9u /* é */, 0x416u /* Ж */, 0x1F600u /* emoji */}) {
            collector.OnCharacter(cp);
        }
        // For text a repeat counts like a press, unlike in keysDown: the two Backspace events give
        // two \b, and Return gives \n.
        collector.OnKey(KeyCode::Backspace, Action::Press);
        collector.OnKey(KeyCode::Backspace, Action::Repeat);
        collector.OnKey(KeyCode::Return, Action::Press);
    });
    EXPECT_EQ(state.typedText, "C\xC3\xA9\xD0\x96\xF0\x9F\x98\x80\b\b\n");
    Frame([] {});
    EXPECT_TRUE(state.typedText.empty());
}

struct ToFramebufferCase {
    double x, y;
    int ww, wh, fw, fh;
    Vector2 expected;
};

class InputCollectorPositions : public testing::TestWithParam<ToFramebufferCase> {};

TEST_P(InputCollectorPositions, WindowUnitsBecomeFramebufferPixelsFromTheBottomLeft) {
    const ToFramebufferCase& c = GetParam();
    EXPECT_EQ(InputCollector::WindowToFramebuffer(c.x, c.y, c.ww, c.wh, c.fw, c.fh), c.expected);
}

// In the third row, y = 20 lies 960 - 20 = 940 units above the bottom, and 1920 / 960 = 2 pixels
// per unit make that 1880. The top edge maps to the full height, 960, and not to 959.
INSTANTIATE_TEST_SUITE_P(Densities, InputCollectorPositions,
                         testing::Values(
                             // Ordinary screen: only y flips.
                             ToFramebufferCase{10, 20, 540, 960, 540, 960, {10, 940}},
                             ToFramebufferCase{0, 0, 540, 960, 540, 960, {0, 960}},
                             // High density: two pixels per window unit.
                             ToFramebufferCase{10, 20, 540, 960, 1080, 1920, {20, 1880}},
                             ToFramebufferCase{540, 960, 540, 960, 1080, 1920, {1080, 0}}));

}  // namespace
}  // namespace Engine
