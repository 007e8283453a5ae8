/*
 * Checks the camera's mapping between world and viewport, and the depth its projection matrix
 * produces. The viewport runs from 0 to 1 with its centre at 0.5, and the z of a viewport point
 * carries the depth in world units. The parameterized cases test direction and sign, while the
 * single tests pin exact edges, the way back to the world and the clip planes.
 */
#include "platform/render/CameraParams.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Width over height, 0.5625, so the view is narrower than it is tall.
constexpr float kPortrait = 540.0f / 960.0f;

struct ProjectionCase {
    const char* name;
    Vector3 cameraPosition;
    Quaternion cameraRotation;
    Vector3 world;
    // Expected side of the viewport centre: -1 below/left, 0 on the centre line, +1 above/right.
    int side_x;
    int side_y;
    float distance;
};

class CameraParamsProjection : public testing::TestWithParam<ProjectionCase> {};

TEST_P(CameraParamsProjection, LandsOnTheExpectedSide) {
    const ProjectionCase& c = GetParam();
    CameraParams camera;
    camera.position = c.cameraPosition;
    camera.rotation = c.cameraRotation;
    const Vector3 v = camera.WorldToViewportPoint(c.world, kPortrait);
    // Turns a viewport coordinate into a sign, with a small dead band around 0.5 so rounding does
    // not push a centred point to one side.
    auto side = [](float f) { return f > 0.5f + 1e-4f ? 1 : (f < 0.5f - 1e-4f ? -1 : 0); };
    EXPECT_EQ(side(v.x), c.side_x) << "x = " << v.x;
    EXPECT_EQ(side(v.y), c.side_y) << "y = " << v.y;
    // Depth is measured along the view direction, not as a straight line: (1, 0, 10) expects 10,
    // not 10.05. Pitched down by 30 degrees, a point 10 ahead has depth 10 * cos 30 = 8.660254,
    // and a point behind the camera has negative depth.
    EXPECT_NEAR(v.z, c.distance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    LeftHandedWorld, CameraParamsProjection,
    testing::Values(
        ProjectionCase{"ahead", {0, 0, 0}, Quaternion::Identity(), {0, 0, 10}, 0, 0, 10.0f},
        ProjectionCase{"right", {0, 0, 0}, Quaternion::Identity(), {1, 0, 10}, 1, 0, 10.0f},
        ProjectionCase{"left", {0, 0, 0}, Quaternion::Identity(), {-1, 0, 10}, -1, 0, 10.0f},
        ProjectionCase{"up", {0, 0, 0}, Quaternion::Identity(), {0, 1, 10}, 0, 1, 10.0f},
        ProjectionCase{"down", {0, 0, 0}, Quaternion::Identity(), {0, -1, 10}, 0, -1, 10.0f},
        ProjectionCase{"behind", {0, 0, 0}, Quaternion::Identity(), {0, 0, -4}, 0, 0, -4.0f},
        ProjectionCase{"moved camera", {5, 2, -3}, Quaternion::Identity(), {5, 2, 7}, 0, 0, 10.0f},
        // Turned 90 degrees about y the camera looks along +x; the world's -z is then on its right.
        ProjectionCase{"turned right", {0, 0, 0}, Quaternion::Euler(0, 90, 0), {10, 0, -1}, 1, 0, 10.0f},
        // Pitched down 30 degrees about x, a point straight ahead in the world sits above centre.
        ProjectionCase{"pitched down", {0, 0, 0}, Quaternion::Euler(30, 0, 0), {0, 0, 10}, 0, 1, 8.660254f}),
    [](const testing::TestParamInfo<ProjectionCase>& caseInfo) {
        std::string name = caseInfo.param.name;
        // Test names may not hold spaces, so "moved camera" becomes "moved_camera".
        for (char& ch : name) {
            if (ch == ' ')
                ch = '_';
        }
        return name;
    });

TEST(CameraParams, EdgeOfTheFieldOfViewLandsOnTheViewportEdge) {
    CameraParams camera;
    camera.fieldOfView = 60.0f;
    // Half of the 60 degree field, in radians. The tangent is about 0.577, so at depth 10 the top
    // edge lies 5.77 up; the field of view is vertical, and the right edge lies at that height
    // times the aspect, about 3.25.
    const float t = std::tan(30.0f * 0.017453292f);
    const Vector3 top = camera.WorldToViewportPoint({0, t * 10.0f, 10.0f}, kPortrait);
    EXPECT_NEAR(top.y, 1.0f, 1e-4f);
    const Vector3 right = camera.WorldToViewportPoint({t * kPortrait * 10.0f, 0, 10.0f}, kPortrait);
    EXPECT_NEAR(right.x, 1.0f, 1e-4f);
}

TEST(CameraParams, ViewportToWorldUndoesWorldToViewport) {
    CameraParams camera;
    camera.position = {1.0f, -2.0f, 3.0f};
    camera.rotation = Quaternion::Euler(12.0f, -35.0f, 8.0f);
    camera.fieldOfView = 45.0f;
    const Vector3 world{4.0f, 1.0f, 20.0f};
    const Vector3 viewport = camera.WorldToViewportPoint(world, kPortrait);
    // The round trip works because the viewport point keeps its depth in z; x and y alone would
    // fix just a ray.
    const Vector3 back = camera.ViewportToWorldPoint(viewport, kPortrait);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
}

TEST(CameraParams, ClipPlanesMapToTheDepthRange) {
    CameraParams camera;
    camera.nearClip = 0.5f;
    camera.farClip = 100.0f;
    const glm::mat4 projection = camera.ProjectionMatrix(kPortrait);
    // Feeds a camera-space point on the axis straight to the projection, with z positive ahead.
    // The divide by w gives OpenGL's depth range, -1 at the near plane and 1 at the far one.
    auto ndcDepth = [&](float z) {
        const glm::vec4 clip = projection * glm::vec4(0.0f, 0.0f, z, 1.0f);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(ndcDepth(0.5f), -1.0f, 1e-4f);
    EXPECT_NEAR(ndcDepth(100.0f), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace Engine
