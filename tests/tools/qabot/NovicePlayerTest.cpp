// The new player's finger: when it moves, which way, and how far.
#include "tools/qabot/NovicePlayer.h"

#include <gtest/gtest.h>

using Scripts::Tools::NovicePlayer;
using Scripts::Tools::NovicePlayerConfig;
using Scripts::Tools::NoviceView;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A player with no spread at all: every reaction 0.3 s, every slide 0.2 s, aimed and measured exactly.
void MakeExact(NovicePlayerConfig& c) {
    c.reactionTime = 0.3f;
    c.reactionSpread = 0.0f;
    c.slideTime = 0.2f;
    c.slideSpread = 0.0f;
    c.aimNoise = 0.0f;
    c.overshoot = 1.0f;
    c.overshootSpread = 0.0f;
    c.fingerStart = {0.5f, 0.3f};
    c.fingerSpread = 0.0f;
}

// The ball at the bottom of a 1080x1920 screen, a gap up and to the right of it.
NoviceView GapUpRight() {
    NoviceView v;
    v.screen = {1080, 1920};
    v.ball = {540, 500};
    v.ballAngle = 180.0f;
    v.hasTarget = true;
    v.targetId = 1;
    v.target = {800, 900};
    v.targetAngle = 110.0f;
    v.targetReach = 20.0f;
    return v;
}

TEST(NovicePlayer, WaitsOutItsReactionThenPressesAtRestAndSlidesFromBallTowardTheTarget) {
    NovicePlayerConfig config;
    MakeExact(config);
    NovicePlayer player(config, 1);
    const NoviceView view = GapUpRight();
    int frame = 0;
    NovicePlayer::Finger f;
    // Nothing until the reaction is over (0.3 s: 18 frames, the first of them spent noticing).
    for (; frame < 18; ++frame) {
        f = player.Step(view, kDt);
        ASSERT_FALSE(f.held) << "frame " << frame;
    }
    // Then the finger goes down where a thumb rests, and slides the line from the ball to the target.
    for (; frame < 22 && !f.held; ++frame)
        f = player.Step(view, kDt);
    ASSERT_TRUE(f.held);
    EXPECT_NEAR(f.at.x, 540.0f, 1e-3f);
    EXPECT_NEAR(f.at.y, 576.0f, 1e-3f);
    for (int i = 0; i < 15; ++i)
        f = player.Step(view, kDt);
    EXPECT_NEAR(f.at.x, 540.0f + 260.0f, 0.5f);
    EXPECT_NEAR(f.at.y, 576.0f + 400.0f, 0.5f);
    // Once there it holds still: one slide per decision.
    const NovicePlayer::Finger held = player.Step(view, kDt);
    EXPECT_TRUE(held.held);
    EXPECT_NEAR(held.at.x, f.at.x, 1e-3f);
}

TEST(NovicePlayer, ABallAlreadyInLineIsLeftAlone) {
    NovicePlayerConfig config;
    MakeExact(config);
    NovicePlayer player(config, 1);
    NoviceView view = GapUpRight();
    view.ballAngle = 120.0f;  // inside the gap's reach of 110 +- 20
    EXPECT_TRUE(NovicePlayer::LinedUp(view));
    view.ballAngle = -170.0f;  // and the angles wrap: 190 is 80 from 110
    EXPECT_FALSE(NovicePlayer::LinedUp(view));
    view.ballAngle = 120.0f;
    for (int i = 0; i < 120; ++i)
        EXPECT_FALSE(player.Step(view, kDt).held);
}

TEST(NovicePlayer, ASlideThatWouldLeaveTheScreenStartsAgainFromRest) {
    NovicePlayerConfig config;
    MakeExact(config);
    NovicePlayer player(config, 1);
    NoviceView view = GapUpRight();
    NovicePlayer::Finger f;
    for (int i = 0; i < 40; ++i)
        f = player.Step(view, kDt);
    ASSERT_TRUE(f.held);
    // The ball drifted out of line; the same slide again from up here would run off the top.
    view.ballAngle = 180.0f;
    view.target = {800, 1700};
    view.ball = {540, 500};
    bool lifted = false;
    for (int i = 0; i < 60; ++i) {
        f = player.Step(view, kDt);
        lifted |= !f.held;
        EXPECT_LE(f.at.y, 1920.0f);
    }
    EXPECT_TRUE(lifted);
    EXPECT_TRUE(f.held);
    EXPECT_NEAR(f.at.x, 540.0f + 260.0f, 0.5f);  // from rest again, not from the top of the last slide
}

}  // namespace
