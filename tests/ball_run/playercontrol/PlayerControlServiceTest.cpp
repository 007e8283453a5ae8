#include "ball_run/playercontrol/PlayerControlService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/ball_run/BallRunFixture.h"

namespace BallRunTest {
namespace {

constexpr float kHeight = 1920.0f;  // screen pixels of the fixture's portrait screen

// The service with its events recorded, stepped through real frames.
class PlayerControlServiceTest : public BallRunFixture {
protected:
    void ComposeAndRecord() {
        Compose();
        auto& joystick = controlService().JoystickModule();
        connections.Add(joystick.OnJoystickStarted(), [this](Vector3) { events.push_back("started"); });
        connections.Add(joystick.OnJoystick(), [this](Vector3 knob) {
            events.push_back("joystick");
            knobs.push_back(knob);
        });
        connections.Add(joystick.OnJoystickEnded(), [this](Vector3) { events.push_back("ended"); });
        auto& drag = controlService().DragModule();
        connections.Add(drag.OnDrag(), [this](Vector3 d) { drags.push_back(d); });
        connections.Add(controlService().OnPhysicalButtonPressed(), [this](int key) { keys.push_back(key); });
    }
    const Vector3& knob() { return controlService().JoystickModule().joystickVector(); }

    std::vector<std::string> events;
    std::vector<Vector3> knobs;
    std::vector<Vector3> drags;
    std::vector<int> keys;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

void ExpectVector(const Vector3& actual, float x, float y, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
    EXPECT_NEAR(actual.z, 0.0f, tolerance);
}

// The resting knob (0, -1) lies beyond the range of 0.2: a press starts from it brought into the
// range, (0, -0.2), so a first drag steers as far as any later one. Measured from (0, -1) itself,
// 0.1 screen heights to the right would have turned the ball by under 6 degrees.
TEST_F(PlayerControlServiceTest, FirstPressOfAStageSteersFromTheKnobBroughtIntoRange) {
    ComposeAndRecord();
    for (const char* when : {"after start", "after a reset"}) {
        SCOPED_TRACE(when);
        ExpectVector(knob(), 0.0f, -1.0f);
        knobs.clear();
        Step(true, 540, 900);                   // press
        Step(true, 540 + 0.1f * kHeight, 900);  // 0.1 screen heights to the right
        Step();
        ASSERT_EQ(knobs.size(), 1u);
        // (0.1, -0.2) is outside the range: clamped to (0.089, -0.179), reported (0.447, -0.894).
        ExpectVector(knobs[0], 0.4472f, -0.8944f);
        ExpectVector(knob(), 0.0894f, -0.1789f);
        controlService().JoystickModule().ResetJoystickVector();  // as every stage spawn does
    }
}

TEST_F(PlayerControlServiceTest, KnobIsClampedToItsRangeAndKeptBetweenPresses) {
    ComposeAndRecord();
    // A still press clamps the resting knob (0, -1) to (0, -0.2).
    Step(true, 100, 100);
    Step(true, 100, 100);
    Step();
    ExpectVector(knob(), 0.0f, -0.2f);
    // Dragging 0.1 screen heights right: (0.1, -0.2) is clamped to (0.089, -0.179), reported (0.447, -0.894).
    Step(true, 300, 1200);
    Step(true, 300 + 0.1f * kHeight, 1200);
    ExpectVector(knob(), 0.0894f, -0.1789f);
    ExpectVector(knobs.back(), 0.4472f, -0.8944f);
    // Releasing and pressing elsewhere does not move the knob; holding still reports it every frame.
    Step();
    Step(true, 900, 50);
    Step(true, 900, 50);
    Step(true, 900, 50);
    ExpectVector(knobs.back(), 0.4472f, -0.8944f);
    EXPECT_EQ(knobs.size(), 4u);
}

TEST_F(PlayerControlServiceTest, JoystickReportsOnlyWhileHeldNeverOnPressOrRelease) {
    ComposeAndRecord();
    Step(true, 10, 10);
    Step(true, 10, 10);
    Step(true, 20, 10);
    Step();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "joystick", "joystick", "ended"}));
}

TEST_F(PlayerControlServiceTest, ResetPutsTheKnobBackAtTheBottom) {
    ComposeAndRecord();
    Step(true, 0, 0);
    Step(true, 0.15f * kHeight, 0);
    Step();
    controlService().JoystickModule().ResetJoystickVector();
    ExpectVector(knob(), 0.0f, -1.0f);
    Step(true, 0, 0);
    Step(true, 0, 0);
    ExpectVector(knobs.back(), 0.0f, -1.0f);
}

TEST_F(PlayerControlServiceTest, JoystickWithoutRangeReportsZeroInsteadOfNaN) {
    control.joystickSize = 0.0f;
    ComposeAndRecord();
    Step(true, 0, 0);
    Step(true, 300, 40);
    ASSERT_EQ(knobs.size(), 1u);
    EXPECT_EQ(knobs[0], Vector3::Zero());
    EXPECT_FALSE(std::isnan(knob().x) || std::isnan(knob().y));
}

TEST_F(PlayerControlServiceTest, SwitchedOffModulesAndControlsReadNothing) {
    control.useJoystick = false;
    ComposeAndRecord();
    Step(true, 0, 0);
    Step(true, 200, 0);
    EXPECT_TRUE(events.empty());
    ExpectVector(knob(), 0.0f, -1.0f);
    EXPECT_EQ(drags.size(), 1u);  // the drag module still runs

    controlService().SetPlayerControlsEnabled(false);
    Engine::Input::BeginFrame();
    Engine::Input::PressKey(27);
    Engine::Input::SetPointer(true, 400, 0);
    world.Step(kFrame);
    EXPECT_EQ(drags.size(), 1u);
    EXPECT_TRUE(keys.empty());
}

TEST_F(PlayerControlServiceTest, DragReportsEachFramesMovementTimesAmplitude) {
    control.dragAmplitude = 2.0f;
    ComposeAndRecord();
    Step(true, 100, 100);
    Step(true, 100 + 0.05f * kHeight, 100);
    Step(true, 100 + 0.05f * kHeight, 100 - 0.1f * kHeight);
    ASSERT_EQ(drags.size(), 2u);
    ExpectVector(drags[0], 0.1f, 0.0f);
    ExpectVector(drags[1], 0.0f, -0.2f);
}

TEST_F(PlayerControlServiceTest, HandledKeysAreReportedInListOrderAndTwiceWhenListedTwice) {
    control.handledPhysicalButtons = {27, 13, 27};
    ComposeAndRecord();
    Engine::Input::BeginFrame();
    Engine::Input::PressKey(13);
    Engine::Input::PressKey(27);
    Engine::Input::PressKey(32);  // not handled
    world.Step(kFrame);
    EXPECT_EQ(keys, (std::vector<int>{27, 13, 27}));
}

// Held steering keys turn the knob round its circle at the configured speed, in game time, through
// the joystick's own event, so the ball follows them as it follows a finger.
TEST_F(PlayerControlServiceTest, SteeringKeysTurnTheKnobRoundItsCircle) {
    control.keyboardTurnSpeed = 180.0f;
    control.keyboardLeftKeys = {276, 97};
    control.keyboardRightKeys = {275, 100};
    ComposeAndRecord();
    struct Case {
        const char* name;
        std::vector<int> held;
        int frames;
        float x, y;  // the knob reported on the last frame, as a fraction of its range
        std::size_t reports;
    };
    const Case cases[] = {
        // 30 frames at 3 degrees each: from the bottom a quarter turn round, onto the right wall.
        {"right arrow", {275}, 30, 1.0f, 0.0f, 30},
        {"d", {100}, 30, 1.0f, 0.0f, 30},
        {"left arrow", {276}, 30, -1.0f, 0.0f, 30},
        // Further round than the side: the knob goes on up the wall, as a finger can take it.
        {"a, for longer", {97}, 45, -0.7071f, 0.7071f, 45},
        {"left and right together", {276, 275}, 30, 0.0f, -1.0f, 0},
        {"keys that do not steer", {32, 119}, 30, 0.0f, -1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controlService().JoystickModule().ResetJoystickVector();
        knobs.clear();
        Engine::Input::SetHeldKeys(c.held);
        for (int i = 0; i < c.frames; ++i)
            Step();
        Engine::Input::SetHeldKeys({});
        ASSERT_EQ(knobs.size(), c.reports);
        ExpectVector(c.reports ? knobs.back() : knob(), c.x, c.y);
    }
}

TEST_F(PlayerControlServiceTest, SteeringKeysWaitWhileTheFingerSteersAndWhenSwitchedOff) {
    control.keyboardRightKeys = {275};
    ComposeAndRecord();
    Engine::Input::SetHeldKeys({275});
    Step(true, 540, 900);  // press: the knob starts from the bottom
    Step(true, 540, 900);  // held without moving: the finger keeps the knob where it is
    ASSERT_EQ(knobs.size(), 1u);
    ExpectVector(knobs[0], 0.0f, -1.0f);
    Step();  // released: the keys take over from the next frame
    Step();
    ASSERT_EQ(knobs.size(), 2u);
    EXPECT_GT(knobs[1].x, 0.0f);

    control.useKeyboard = false;
    knobs.clear();
    Step();
    EXPECT_TRUE(knobs.empty());
    Engine::Input::SetHeldKeys({});
}

}  // namespace
}  // namespace BallRunTest
