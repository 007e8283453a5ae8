/*
 * Feeds window events into a collector by hand and checks the input state that comes out. The
 * fixture's tests send them through Frame, and one collector and one state serve all the frames of
 * a test. What is held therefore carries over from frame to frame, while presses, releases and
 * typed text are gone in the next one. The position cases use neither object, since the conversion
 * they check is static.
 */
#include "platform/window/InputCollector.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Action = InputCollector::KeyAction;

class InputCollectorTest : public testing::Test {
protected:
    // A new fixture is built for each test, so no held key or button leaks into the next.
    InputCollector collector;
    InputState state;

    // Runs one frame in which events() happens.
    template <class F>
    void Frame(F events) {
        // The event calls name no state, so BeginFrame must hand it over before they run; the
        // tests read it after EndFrame.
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

    // A move says nothing about the button, so held has to be remembered from the press a frame
    // earlier.
    Frame([&] { collector.OnPointerMove({30, 40}); });
    EXPECT_FALSE(state.pointerDown);
    EXPECT_TRUE(state.pointerHeld);
    EXPECT_EQ(state.pointerPosition, Vector2(30, 40));

    Frame([&] { collector.OnPointerButton(false, {31, 41}); });
    EXPECT_TRUE(state.pointerUp);
    EXPECT_FALSE(state.pointerHeld);

    // With no events the release edge goes, but the pointer stays where it was let go.
    Frame([] {});
    EXPECT_FALSE(state.pointerUp);
    EXPECT_EQ(state.pointerPosition, Vector2(31, 41));
}

// Held ends as false here, so the edges must be recorded on their own or a quick tap would be
// lost.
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
    // The comparison fixes the order too: keys are listed as they were pressed.
    EXPECT_EQ(state.keysDown, (std::vector<int>{KeyCode::Escape, 'A'}));
    EXPECT_TRUE(state.GetKey('A'));

    Frame([&] { collector.OnKey('A', Action::Repeat); });
    EXPECT_TRUE(state.keysDown.empty()) << "a repeat is not a new press";
    EXPECT_TRUE(state.GetKey('A'));

    Frame([&] { collector.OnKey('A', Action::Release); });
    EXPECT_FALSE(state.GetKey('A'));
    EXPECT_TRUE(state.GetKey(KeyCode::Escape));
}

TEST_F(InputCollectorTest, TypedTextIsUtf8WithEditingKeys) {
    Frame([&] {
        // These take one, two, two and four bytes: 0xE9 becomes C3 A9, and 0x1F600 becomes F0 9F
        // 98 80.
        for (std::uint32_t cp : {0x43u /* C */, 0xE9u /* é */, 0x416u /* Ж */, 0x1F600u /* emoji */}) {
            collector.OnCharacter(cp);
        }
        collector.OnKey(KeyCode::Backspace, Action::Press);
        // Unlike keysDown, the text takes repeats, so a held Backspace goes on deleting: one press
        // and one repeat give two \b.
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

// On a framebuffer twice the window's size, (10, 20) doubles to (20, 40), and y is then counted
// from the bottom: 1920 - 40 = 1880.
TEST_P(InputCollectorPositions, WindowUnitsBecomeFramebufferPixelsFromTheBottomLeft) {
    const ToFramebufferCase& c = GetParam();
    EXPECT_EQ(InputCollector::WindowToFramebuffer(c.x, c.y, c.ww, c.wh, c.fw, c.fh), c.expected);
}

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
