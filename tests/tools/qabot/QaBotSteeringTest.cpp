// The bot's steering decisions on hand-made stages, and its finger placement read back through the
// game's own joystick.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ball_run/playercontrol/PlayerControlConfig.h"
#include "ball_run/playercontrol/PlayerControlJoystickModule.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "tools/qabot/QaBotSteering.h"

using Scripts::Tools::QaBotRing;
using Scripts::Tools::QaBotSteering;
using Scripts::Tools::QaBotTile;
using Scripts::Tools::QaBotView;

namespace {

// A ring with a platform every 30 degrees except inside the open span (degrees, wrapping).
QaBotRing RingOpenAt(float z, float openFrom, float openTo, float rotationSpeed = 0.0f,
                     bool spinning = false) {
    QaBotRing ring;
    ring.z = z;
    ring.rotationSpeed = rotationSpeed;
    ring.spinning = spinning;
    for (int a = -180; a < 180; a += 30) {
        const float fromStart = QaBotSteering::Wrap180(static_cast<float>(a) - openFrom);
        const float span = QaBotSteering::Wrap180(openTo - openFrom);
        const bool open = fromStart >= 0.0f && fromStart <= span;
        if (!open)
            ring.platformAngles.push_back(static_cast<float>(a));
    }
    return ring;
}

struct TargetCase {
    std::string name;
    QaBotView view;
    float expected;   // degrees
    float tolerance;  // degrees either way
};

class SteeringTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(SteeringTarget, HeadsForTheRightPlace) {
    const TargetCase& c = GetParam();
    const float target = QaBotSteering::Target(c.view);
    EXPECT_LE(std::abs(QaBotSteering::Wrap180(target - c.expected)), c.tolerance) << c.name << ": " << target;
}

QaBotView View(float ballZ, float aim, std::vector<QaBotRing> rings, std::vector<QaBotTile> tiles) {
    QaBotView v;
    v.ballZ = ballZ;
    v.aim = aim;
    v.speed = 12.0f;
    v.rings = std::move(rings);
    v.tiles = std::move(tiles);
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SteeringTarget,
    ::testing::Values(
        // Open from 30 to 150: platforms at 0 and 180 on that side, so the way is clear by the
        // full 40 degrees from 40 to 140, and from the bottom the near end of that band wins.
        TargetCase{"tile before the ring", View(0, 180, {RingOpenAt(20, 30, 150)}, {{10, -45}}), -45, 0},
        TargetCase{"tile a little behind the ball is still taken",
                   View(0, 180, {RingOpenAt(20, 30, 150)}, {{-0.5f, 60}}), 60, 0},
        TargetCase{"tile past the ring waits", View(0, 180, {RingOpenAt(20, 30, 150)}, {{30, -45}}), 140, 2},
        TargetCase{"tile long behind is ignored", View(5, 180, {RingOpenAt(20, 30, 150)}, {{0, -45}}), 140,
                   2},
        TargetCase{"passed ring is ignored",
                   View(25, 180, {RingOpenAt(20, 30, 150), RingOpenAt(40, -150, -30)}, {}), -140, 2},
        // Open from -60 to 60 now (clear band -50 to 50); turning 90 degrees a second and one
        // second away, it opens from -150 to -30 when the ball gets there.
        TargetCase{"spinning ring is led", View(0, 180, {RingOpenAt(12, -60, 60, 90, true)}, {}), -140, 2},
        TargetCase{"ring still showing does not turn yet",
                   View(0, 180, {RingOpenAt(12, -60, 60, 90, false)}, {}), 0, 50},
        TargetCase{"open way straight ahead keeps the line", View(0, 180, {RingOpenAt(20, 120, -120)}, {}),
                   180, 2},
        TargetCase{"nothing ahead keeps the aim", View(0, 33, {}, {}), 33, 0}),
    [](const auto& caseInfo) {
        std::string name = caseInfo.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(SteeringTurn, StepsAtMostTheRateTheShortWayRound) {
    EXPECT_FLOAT_EQ(QaBotSteering::Turn(0, 90, 6), 6);
    EXPECT_FLOAT_EQ(QaBotSteering::Turn(0, -90, 6), -6);
    EXPECT_FLOAT_EQ(QaBotSteering::Turn(10, 12, 6), 12);
    // Across the bottom: 170 to -170 is 20 degrees clockwise, not 340 back.
    EXPECT_FLOAT_EQ(QaBotSteering::Turn(170, -170, 6), 176);
    EXPECT_NEAR(QaBotSteering::Turn(178, -170, 6), -176, 1e-4);
}

// The pointer the bot holds, fed to the game's joystick, must point the knob (and so the ball)
// at the angle asked for, from the resting knob and from a knob left pointing elsewhere.
TEST(SteeringPointer, TheGamesJoystickPointsWhereTheBotAims) {
    Scripts::PlayerControl::PlayerControlConfig config;  // shipped: 0.2 screen heights
    Engine::Screen::SetSize(1080, 1920);
    const Engine::Vector2 anchor{540, 960};
    struct Case {
        float leftAt;  // angle the knob is left at by an earlier press; NAN: resting at the bottom
        float aim;
    };
    const Case cases[] = {{NAN, 180}, {NAN, 150}, {NAN, -160}, {90, 90}, {90, 0},
                          {90, -90},  {90, 180},  {-30, 120},  {0, 45}};
    for (const Case& c : cases) {
        Engine::Input::Reset();
        Scripts::PlayerControl::PlayerControlJoystickModule joystick(config);
        auto frame = [&](bool held, Engine::Vector2 at) {
            Engine::Input::BeginFrame();
            Engine::Input::SetPointer(held, at.x, at.y);
            joystick.Tick();
        };
        if (!std::isnan(c.leftAt)) {
            // A first press from rest lands at the bottom; a second swings the knob to leftAt.
            frame(true, anchor);
            frame(true, anchor);
            frame(false, anchor);
            const Engine::Vector3 rest = joystick.joystickVector();
            frame(true, anchor);
            frame(true, QaBotSteering::PointerFor(c.leftAt, rest, anchor, 1920, config.joystickSize));
            frame(false, anchor);
        }
        const Engine::Vector3 start = joystick.joystickVector();
        const Engine::Vector2 at = QaBotSteering::PointerFor(c.aim, start, anchor, 1920, config.joystickSize);
        frame(true, anchor);
        frame(true, at);
        const Engine::Vector3 knob = joystick.joystickVector();
        const std::string label = "left at " + std::to_string(c.leftAt) + ", aim " + std::to_string(c.aim);
        EXPECT_NEAR(QaBotSteering::Wrap180(QaBotSteering::SlotAngle(knob) - c.aim), 0.0f, 0.5f) << label;
        // Long enough that the game does not snap it to the bottom as a centred knob.
        EXPECT_GE(knob.Magnitude(), 0.5f * config.joystickSize - 1e-4f) << label;
        // The press starts from the knob within its range, even from rest, so the finger stays on
        // the screen.
        EXPECT_GE(at.x, 0.0f) << label;
        EXPECT_LE(at.x, 1080.0f) << label;
        EXPECT_GE(at.y, 0.0f) << label;
        EXPECT_LE(at.y, 1920.0f) << label;
    }
    Engine::Input::Reset();
}

}  // namespace

// The wrap's shortcuts give what the remainder form gives, to the bit, on both sides of every
// boundary and far out: the bot's choices (and so its trace) must not move by a rounding.
TEST(SteeringWrap, MatchesTheRemainderFormBitForBit) {
    const auto reference = [](float degrees) {
        degrees = std::fmod(degrees + 180.0f, 360.0f);
        if (degrees < 0.0f)
            degrees += 360.0f;
        return degrees - 180.0f;
    };
    std::vector<float> values = {-0.0f, 0.0f, 180.0f, -180.0f, 540.0f, -540.0f, 1e7f, -1e7f, NAN};
    for (const float edge : {-900.0f, -540.0f, -180.0f, 180.0f, 540.0f, 900.0f})
        for (float v = edge, n = 0; n < 4; ++n) {
            values.push_back(v);
            values.push_back(std::nextafter(v, -INFINITY));
            v = std::nextafter(v, INFINITY);
        }
    for (float v = -1000.0f; v < 1000.0f; v += 0.37f)
        values.push_back(v);
    for (const float v : values) {
        const float got = QaBotSteering::Wrap180(v);
        const float want = reference(v);
        EXPECT_TRUE(std::memcmp(&got, &want, sizeof got) == 0 || (std::isnan(got) && std::isnan(want)))
            << v << ": " << got << " against " << want;
    }
}
