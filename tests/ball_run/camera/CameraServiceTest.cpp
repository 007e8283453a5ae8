/*
 * Checks how the camera rig is placed and moved: snapped on spawn, then blended frame by frame
 * towards the state chosen by the stage's progress. Tests that need special speeds edit the shared
 * state configs before Compose() builds the game, then drive it through stage calls and Step().
 * Expected values are worked out from the rig as it stood before a frame, so reads must come
 * before the Step() they describe. The last test needs no composed game and runs the config's own
 * load check.
 */
#include "ball_run/camera/CameraService.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ball_run/BallRunFixture.h"

namespace BallRunTest {
namespace {

using Scripts::Camera::CameraStateConfig;

class CameraServiceTest : public BallRunFixture {
protected:
    // Negative in normal use: the camera sits behind its pivot, so a state's distance of 5 reads
    // as -5 here.
    float Distance() { return rig().distanceTransform->localPosition().z; }
    Engine::Camera& Cam() { return *rig().cameraObject; }

    // The offset is added to the state's own movementOffset, so passing zero means the rig stands
    // exactly at the state's framing. Rotation is compared by the angle between the two
    // orientations, within 0.01, rather than component by component.
    void ExpectSnappedTo(const CameraStateConfig& s, const Vector3& offset) {
        const Vector3 p = rig().positionTransform->position();
        const Vector3 expected = s.movementOffset + offset;
        EXPECT_NEAR(p.x, expected.x, 1e-4f);
        EXPECT_NEAR(p.y, expected.y, 1e-4f);
        EXPECT_NEAR(p.z, expected.z, 1e-4f);
        EXPECT_LT(Engine::Quaternion::Angle(rig().rotationTransform->rotation(),
                                            Engine::Quaternion::Euler(s.rotation)),
                  0.01f);
        EXPECT_EQ(rig().distanceTransform->localPosition(), Vector3(0, 0, -s.distance));
        EXPECT_FLOAT_EQ(Cam().fieldOfView, s.fieldOfView);
        EXPECT_FLOAT_EQ(Cam().nearClipPlane, s.clipping.x);
        EXPECT_FLOAT_EQ(Cam().farClipPlane, s.clipping.y);
    }
};

TEST_F(CameraServiceTest, SpawnTakesTheThemeColourAndSnapsToTheMainMenuAtTheBallsStart) {
    mainMenu.movementChangeSpeed = 0.0f;  // no blending could bring the rig there: only the snap does
    mainMenu.distanceChangeSpeed = 0.0f;
    mainMenu.rotationChangeSpeed = 0.0f;
    mainMenu.fieldOfViewChangeSpeed = 0.0f;
    mainMenu.clippingChangeSpeed = 0.0f;
    Compose();
    EXPECT_EQ(cameraService().CurrentState(), &mainMenu);
    EXPECT_EQ(Cam().backgroundColor, theme.cameraColor);
    ExpectSnappedTo(mainMenu, Vector3::Zero());
    // With all five speeds at zero this frame's blend has nothing to add, so the snapped values
    // must survive it unchanged.
    Step();
    ExpectSnappedTo(mainMenu, Vector3::Zero());
}

// The fraction is speed times the frame time of 1/60 second, capped at 1. At speed 6 a gap of 10
// shrinks to 9, then 8.1. Five different speeds show that no property borrows another's.
TEST_F(CameraServiceTest, AfterStartEachPropertyClosesItsOwnFractionOfTheGapPerFrame) {
    gameplay.movementChangeSpeed = 6.0f;       // 0.1 of the gap per frame
    gameplay.distanceChangeSpeed = 3.0f;       // 0.05
    gameplay.rotationChangeSpeed = 0.0f;       // frozen
    gameplay.clippingChangeSpeed = 12.0f;      // 0.2
    gameplay.fieldOfViewChangeSpeed = 120.0f;  // 2: clamped, jumps to its target
    Compose();
    stagesService().StartCurrentStage();
    EXPECT_EQ(cameraService().CurrentState(), &gameplay);

    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame);
        // All starting values are taken afresh in each pass, because every frame closes a share of
        // the gap that is left, not of the first one.
        const Vector3 p = rig().positionTransform->position();
        const Vector3 target =
            gameplay.movementOffset + cameraService().offset();  // fed by the ball last frame
        const float d = Distance();
        const float nearPlane = Cam().nearClipPlane, farPlane = Cam().farClipPlane;
        const Engine::Quaternion q = rig().rotationTransform->rotation();
        Step();
        const Vector3 p2 = rig().positionTransform->position();
        const Vector3 expected = p + (target - p) * 0.1f;
        EXPECT_NEAR(p2.x, expected.x, 1e-4f);
        EXPECT_NEAR(p2.y, expected.y, 1e-4f);
        EXPECT_NEAR(p2.z, expected.z, 1e-4f);
        EXPECT_NEAR(Distance(), d + (-gameplay.distance - d) * 0.05f, 1e-4f);
        EXPECT_NEAR(Cam().nearClipPlane, nearPlane + (gameplay.clipping.x - nearPlane) * 0.2f, 1e-4f);
        EXPECT_NEAR(Cam().farClipPlane, farPlane + (gameplay.clipping.y - farPlane) * 0.2f, 1e-3f);
        EXPECT_FLOAT_EQ(Cam().fieldOfView, gameplay.fieldOfView);
        // Exact equality is right here: a speed of zero must leave the rotation untouched, not
        // merely close.
        EXPECT_EQ(rig().rotationTransform->rotation(), q);
    }
    // The rig follows the ball down the tube one frame behind it.
    EXPECT_GT(rig().positionTransform->position().z, 0.0f);
}

TEST_F(CameraServiceTest, RotationBlendsByNormalisedLerpTowardsTheStatesAngles) {
    gameplay.rotationChangeSpeed = 15.0f;  // 0.25 of the way per frame
    Compose();
    stagesService().StartCurrentStage();
    // Taken before the frame runs, since the expected result is one quarter step (15 / 60) from
    // this orientation.
    const Engine::Quaternion from = rig().rotationTransform->rotation();
    Step();
    const Engine::Quaternion expected =
        Engine::Quaternion::Lerp(from, Engine::Quaternion::Euler(gameplay.rotation), 0.25f);
    EXPECT_LT(Engine::Quaternion::Angle(rig().rotationTransform->rotation(), expected), 0.01f);
}

TEST_F(CameraServiceTest, DistanceBlendWritesZeroIntoXAndY) {
    Compose();
    // The stray 2 and 3 must vanish in a single frame, as the blend acts on z alone and replaces
    // the whole local position.
    rig().distanceTransform->SetLocalPosition({2, 3, -5});
    Step();
    EXPECT_EQ(rig().distanceTransform->localPosition().x, 0.0f);
    EXPECT_EQ(rig().distanceTransform->localPosition().y, 0.0f);
}

TEST_F(CameraServiceTest, FinishPicksTheSuccessOrFailureState) {
    Compose();
    stagesService().StartCurrentStage();
    stagesService().FinishStageSuccess(0);
    EXPECT_EQ(cameraService().CurrentState(), &success);
    // Spawning again returns to the menu state, so the failure check below starts from the same
    // place as the success one.
    stagesService().SpawnCurrentStage();
    EXPECT_EQ(cameraService().CurrentState(), &mainMenu);
    stagesService().StartCurrentStage();
    stagesService().FinishStageFailure(0);
    EXPECT_EQ(cameraService().CurrentState(), &failure);
}

TEST_F(CameraServiceTest, MissingStateLogsTheErrorEachTimeAndTheRigHoldsStill) {
    Compose();
    // Created after Compose(), so the exact comparison below covers only the two calls that
    // follow.
    ErrorLog log;
    cameraService().ChangeCameraState("Orbit");
    cameraService().ChangeCameraState("Orbit");
    const std::string text =
        "[CAMERA] Missing camera state of id: Orbit. Please add a config file of that state before trying to "
        "use it.";
    EXPECT_EQ(log.lines, (std::vector<std::string>{text, text}));
    EXPECT_EQ(cameraService().CurrentState(), nullptr);

    // With no current state, neither a frame nor an explicit reset has a target, so both must
    // leave the rig as it was.
    const Vector3 p = rig().positionTransform->position();
    const float fov = Cam().fieldOfView;
    Step();
    cameraService().ResetState();
    EXPECT_EQ(rig().positionTransform->position(), p);
    EXPECT_EQ(Cam().fieldOfView, fov);
}

TEST_F(CameraServiceTest, ConfigWithoutAGameStateFailsTheDataCheck) {
    std::vector<std::string> problems;
    // Gameplay stands at indexes 1 and 3 and the failure state is left out, giving one duplicate
    // and one missing id. The comparison below also fixes their order: duplicates are reported
    // before missing states.
    camera.cameraStates = {&mainMenu, &gameplay, &success, &gameplay};
    camera.OnLoaded([&](const std::string& field, const std::string& problem) {
        problems.push_back(field + ": " + problem);
    });
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "cameraStates[3]: a second state of id \"Gameplay\" (the first is at 1)",
                            "cameraStates: expected a state of id \"StageFinishedFailure\""}));
}

}  // namespace
}  // namespace BallRunTest
