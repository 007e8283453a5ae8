#include "ball_run/ball/BallService.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ball_run/extensions/TrailRendererExtensions.h"
#include "tests/ball_run/BallRunFixture.h"

namespace BallRunTest {
namespace {

constexpr float kHeight = 1920.0f;  // screen pixels of the fixture's portrait screen
constexpr float kR = 7.5f;          // radius of the fixture's tube

class BallServiceTest : public BallRunFixture {
protected:
    Engine::Transform& Root() { return *ballView().transformCached; }
    // The start is the lowest point of the tube, (0, -7.5, 0), with no turn about z.
    void ExpectAtStart() {
        EXPECT_EQ(Root().position(), Vector3(0, -kR, 0));
        EXPECT_LT(DegreesFromZTurn(Root().rotation(), 0.0f), 1e-3f);
    }
};

TEST_F(BallServiceTest, SteeringBeforeTheStartMovesNothing) {
    Compose();
    ExpectAtStart();
    Step(true, 540, 900);
    // Drags 400 pixels to the right, from 540 to 940, which would steer the ball if the stage had
    // been started.
    for (int i = 1; i <= 20; ++i)
        Step(true, 540 + static_cast<float>(i) * 20.0f, 900);
    Step();
    ExpectAtStart();
}

// A slide in the menu (the shop, say) turns the knob up the right wall; the first touch of the stage,
// held still, must leave the ball at the bottom instead of throwing it where that slide pointed.
TEST_F(BallServiceTest, AMenuSlideDoesNotCarryIntoTheFirstTouchOfTheStage) {
    Compose();
    Step(true, 500, 433);
    for (int i = 1; i <= 10; ++i)
        Step(true, 500 + static_cast<float>(i) * 39.2f, 433 + static_cast<float>(i) * 37.9f);
    Step();
    stagesService().StartCurrentStage();
    Step(true, 540, 900);
    for (int i = 0; i < 5; ++i)
        Step(true, 540, 900);
    EXPECT_NEAR(Root().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Root().position().y, -kR, 1e-4f);
}

// The scripted run: start, then a finger held and dragged right steers the ball along the wall to the
// right at the knob's angle while it rolls forward zSpeed / 60 units a frame.
TEST_F(BallServiceTest, HeldAndDraggedRightTheBallRunsAlongTheWallWhileRollingForward) {
    ball.zSpeed = 10.0f;
    Compose();
    stagesService().StartCurrentStage();
    // A still press first brings the knob into its range at the bottom: (0, -0.2).
    Step(true, 200, 800);
    Step(true, 200, 800);
    Step();
    EXPECT_NEAR(Root().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Root().position().y, -kR, 1e-4f);

    // A new press after the release: the drags below count from this point, and z is the baseline
    // for the first row.
    Step(true, 200, 800);
    float z = Root().position().z;
    struct Row {
        float dragHeights;  // to the right, in screen heights
        float x, y;         // the knob's direction
        float degrees;      // the ball's turn about z
    };
    // The knob starts at (0, -0.2) and the drag adds to its x. A drag of 0.1 gives (0.1, -0.2), of
    // length 0.2236, hence the direction (0.4472, -0.8944) and a turn of atan(0.1 / 0.2) = 26.57
    // degrees.
    const Row rows[] = {
        {0.0f, 0.0f, -1.0f, 0.0f},
        {0.1f, 0.4472f, -0.8944f, 26.57f},
        {0.2f, 0.7071f, -0.7071f, 45.0f},
        {0.4f, 0.8944f, -0.4472f, 63.43f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dragHeights);
        // Each row is an absolute distance from the press, not from the row before: 0.2 heights is
        // 384 pixels, so x is 584.
        Step(true, 200 + row.dragHeights * kHeight, 800);
        const Vector3 p = Root().position();
        EXPECT_NEAR(p.x, row.x * kR, 2e-3f);
        EXPECT_NEAR(p.y, row.y * kR, 2e-3f);
        EXPECT_LT(DegreesFromZTurn(Root().rotation(), row.degrees), 0.05f);
        EXPECT_NEAR(p.z - z, 10.0f / 60.0f, 1e-4f);
        z = p.z;
    }
    // Let go: the ball stays on its wall point and keeps rolling.
    const Vector3 before = Root().position();
    Step();
    EXPECT_NEAR(Root().position().x, before.x, 1e-5f);
    EXPECT_NEAR(Root().position().z - before.z, 10.0f / 60.0f, 1e-4f);
}

TEST_F(BallServiceTest, SpinsAboutItsOwnXAxisWhilePlaying) {
    ball.rotationSpeed = 90.0f;
    Compose();
    const Engine::Quaternion start = ballView().sphereTransform->localRotation();
    stagesService().StartCurrentStage();
    for (int i = 0; i < 60; ++i)
        Step();
    // 60 frames at 90 degrees per second make a quarter turn. Multiplying on the right applies it
    // about the sphere's own x axis, whatever rotation the template starts with.
    const Engine::Quaternion expected = start * Engine::Quaternion::Euler(90, 0, 0);
    EXPECT_LT(Engine::Quaternion::Angle(ballView().sphereTransform->localRotation(), expected), 0.05f);
}

TEST_F(BallServiceTest, KeepsRollingAfterAWinAndStopsAfterALoss) {
    // 12 / 60 is the 0.2 units per frame expected below.
    ball.zSpeed = 12.0f;
    Compose();
    stagesService().StartCurrentStage();
    Step();
    stagesService().FinishStageSuccess(0);
    // Taken after the win, so that the three rolling frames that follow must leave it unchanged.
    const Vector3 offset = cameraService().offset();
    float z = Root().position().z;
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_NEAR(Root().position().z - z, 0.2f, 1e-4f);
        z = Root().position().z;
    }
    EXPECT_EQ(cameraService().offset(), offset);  // the camera is no longer fed

    stagesService().SpawnCurrentStage();
    ExpectAtStart();
    stagesService().StartCurrentStage();
    Step();
    stagesService().FinishStageFailure(0);
    // No frame lies between the loss and this reading, so even a single frame of rolling would
    // show.
    z = Root().position().z;
    Step();
    EXPECT_EQ(Root().position().z, z);
}

TEST_F(BallServiceTest, OffsetPlacesOnlyTheFirstBallEverySpawnIsAtTheStart) {
    ball.offset = {1, 2, 3};
    // Without the first step the stage has not spawned, so the ball still stands where its
    // creation put it: 2 - 7.5 = -5.5 in y.
    Compose(false);
    EXPECT_EQ(Root().position(), Vector3(1, 2 - kR, 3));
    Step();
    ExpectAtStart();
    EXPECT_EQ(cameraService().offset(), Vector3::Zero());
}

TEST_F(BallServiceTest, KilledBallComesBackAtTheNextSpawnWithTheStagesMaterial) {
    Compose();
    auto& view = ballView();
    const Engine::Quaternion saved = view.sphereTransform->localRotation();
    stagesService().StartCurrentStage();
    for (int i = 0; i < 30; ++i)
        Step();
    // Makes sure the roll has turned the sphere; otherwise finding the saved rotation after the
    // respawn would prove nothing.
    EXPECT_NE(view.sphereTransform->localRotation(), saved);
    ballService().KillBall();
    EXPECT_FALSE(view.sphereObject->activeSelf());
    EXPECT_FALSE(view.shadowObject->activeSelf());
    EXPECT_TRUE(view.deathEffect->isPlaying());
    EXPECT_EQ(view.deathEffect->sharedMaterial(), &ballMaterial);

    Engine::Material next;
    // Only the theme changes here; the ball has to pick the new material up from it at the spawn.
    theme.ballMaterial = &next;
    stagesService().FinishStageFailure(0);
    stagesService().SpawnCurrentStage();
    EXPECT_TRUE(view.sphereObject->activeSelf());
    EXPECT_TRUE(view.shadowObject->activeSelf());
    EXPECT_FALSE(view.deathEffect->isPlaying());
    EXPECT_EQ(view.sphereRenderer->sharedMaterial(), &next);
    EXPECT_EQ(view.sphereTransform->localRotation(), saved);
    EXPECT_TRUE(view.trailEffects.at(0)->isPlaying());
}

TEST_F(BallServiceTest, TrailGrowsAtStartAndShrinksAtFinishOverTheDuration) {
    ball.duration = 0.5f;
    Compose();
    auto& trail = *ballView().trailTransform;
    EXPECT_EQ(trail.localScale().z, 0.0f);
    stagesService().StartCurrentStage();
    // 15 frames are 0.25 s, half of the duration, so the scale must lie strictly between its ends;
    // 20 more bring it to 0.58 s, past the end.
    for (int i = 0; i < 15; ++i)
        Step();
    EXPECT_GT(trail.localScale().z, 0.1f);
    EXPECT_LT(trail.localScale().z, 0.99f);
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_FLOAT_EQ(trail.localScale().z, 1.0f);
    stagesService().FinishStageSuccess(0);
    for (int i = 0; i < 35; ++i)
        Step();
    EXPECT_FLOAT_EQ(trail.localScale().z, 0.0f);
}

TEST_F(BallServiceTest, SpawnDropsTheTrailAndRestoresItsLifetimeTwoFrameEndsLater) {
    Compose();
    auto& view = ballView();
    auto& trail = *view.trailCached;
    // Two frames after the first spawn the designer's lifetime is back.
    Step();
    Step();
    ASSERT_FLOAT_EQ(trail.time, 0.4f);
    stagesService().StartCurrentStage();
    for (int i = 0; i < 10; ++i)
        Step();
    // The trail needs points at this stage, or finding it empty after the spawn would say nothing.
    EXPECT_FALSE(trail.points().empty());

    stagesService().SpawnCurrentStage();
    EXPECT_EQ(trail.time, 0.0f);
    Step();
    EXPECT_TRUE(trail.points().empty());
    EXPECT_EQ(trail.time, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(trail.time, 0.4f);
}

TEST_F(BallServiceTest, ResetsInQuickSuccessionStillRestoreTheTrailsLifetime) {
    Compose();
    auto& view = ballView();
    auto& trail = *view.trailCached;
    Scripts::Extensions::TrailRendererExtensions::Reset(trail, view);
    Step();
    // The second reset falls in the wait of the first, while the lifetime is still 0. If it took
    // that 0 for the value to restore, the trail would never come back.
    Scripts::Extensions::TrailRendererExtensions::Reset(trail, view);
    for (int i = 0; i < 4; ++i)
        Step();
    EXPECT_FLOAT_EQ(trail.time, 0.4f);
}

}  // namespace
}  // namespace BallRunTest
