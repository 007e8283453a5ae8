#include "ball_run/environment/EnvironmentService.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/ball_run/BallRunFixture.h"

namespace BallRunTest {
namespace {

constexpr float kR = 7.5f;  // radius of the fixture's tube of size 15

struct WallCase {
    Vector3 direction;
    Vector3 position;
    float zDegrees;
};

class EnvironmentServiceTest : public BallRunFixture {};

TEST_F(EnvironmentServiceTest, WallPointsAndRotationsFollowTheDirection) {
    Compose();
    const auto& env = environmentService();
    const WallCase cases[] = {
        {{0, 0, 0}, {0, -kR, 0}, 0.0f},                     // on the axis: the bottom
        {{0.05f, 0.05f, 0}, {0.05f * kR, -kR, 0}, 2.862f},  // near the axis: snapped down, longer than r
        {{0.5f, 0, 0}, {kR, 0, 0}, 90.0f},                  // short: pushed out onto the wall
        {{2, 0, 0}, {2 * kR, 0, 0}, 90.0f},                 // long: outside the wall by the same factor
        {{0.1f, 0, 0}, {kR, 0, 0}, 90.0f},                  // the snap test is strict
        {{0, 0.0999f, 0}, {0, -kR, 0}, 0.0f},
        {{-1, 0, 0}, {-kR, 0, 0}, 270.0f},
        {{0, -1, 0}, {0, -kR, 0}, 0.0f},
        {{0, 1, 0}, {0, kR, 0}, 180.0f},
        {{0.6f, -0.8f, 0}, {0.6f * kR, -0.8f * kR, 0}, 36.87f},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction (" << c.direction.x << ", " << c.direction.y << ")");
        const Vector3 p = env.GetPositionOnEnvironment(c.direction);
        EXPECT_NEAR(p.x, c.position.x, 1e-3f);
        EXPECT_NEAR(p.y, c.position.y, 1e-3f);
        EXPECT_NEAR(p.z, c.position.z, 1e-3f);
        const Engine::Quaternion q = env.GetRotationOnEnvironment(c.direction);
        EXPECT_LT(DegreesFromZTurn(q, c.zDegrees), 0.05f);
        // Whatever the direction, an object stood there has its up axis towards the tube's axis.
        const Vector3 up = q * Vector3::Up();
        const Vector3 inward = (-p).Normalized();
        EXPECT_NEAR(Vector3::Dot(up, inward), 1.0f, 1e-3f);
    }
}

TEST_F(EnvironmentServiceTest, RotationOfMinusOneIsTheSameTurnAsMinusNinety) {
    Compose();
    EXPECT_LT(DegreesFromZTurn(environmentService().GetRotationOnEnvironment({-1, 0, 0}), -90.0f), 0.05f);
}

TEST_F(EnvironmentServiceTest, ZOfTheDirectionIsScaledWithTheRest) {
    Compose();
    // (0.6, 0, 0.8) has length 1: it lies on the sphere of radius r, so it is returned as is.
    const Vector3 p = environmentService().GetPositionOnEnvironment({0.6f, 0, 0.8f});
    EXPECT_NEAR(p.x, 0.6f * kR, 1e-4f);
    EXPECT_NEAR(p.z, 0.8f * kR, 1e-4f);
}

TEST_F(EnvironmentServiceTest, TubeWithoutWidthGivesTheAxisRatherThanNaN) {
    environment.size = 0.0f;
    Compose();
    for (const Vector3 d : {Vector3{0, 0, 0}, Vector3{0.5f, 0.5f, 0}, Vector3{3, -4, 0}}) {
        const Vector3 p = environmentService().GetPositionOnEnvironment(d);
        EXPECT_EQ(p, Vector3::Zero());
    }
}

TEST_F(EnvironmentServiceTest, TubeIsPlacedAndScaledAndTakesTheThemeMaterialAtSpawn) {
    environment.length = 400.0f;
    environment.lengthPosition = 0.5f;
    Compose(false);
    auto* view = environmentService().view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transformCached->position(), Vector3(0, 0, 100));
    EXPECT_EQ(view->transformCached->localScale(), Vector3(15, 15, 400));
    EXPECT_EQ(view->rendererCached->sharedMaterial(), nullptr);
    Step();
    EXPECT_EQ(view->rendererCached->sharedMaterial(), &tubeMaterial);

    // A second stage with another theme: the tube follows it, sharing the material, not copying it.
    Engine::Material otherTube;
    Scripts::Themes::ThemeConfig otherTheme;
    otherTheme.environmentMaterial = &otherTube;
    Scripts::Stages::StageConfig other;
    other.theme = &otherTheme;
    stages.push_back(&other);
    stagesService().SkipCurrentStage();
    EXPECT_EQ(view->rendererCached->sharedMaterial(), &otherTube);
}

}  // namespace
}  // namespace BallRunTest
