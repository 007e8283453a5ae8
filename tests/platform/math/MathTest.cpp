/*
 * Checks quaternion rotations against known results in degrees: the order in which Euler angles
 * apply, the way back from a quaternion to angles, and interpolation.
 */
#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"

using Engine::Quaternion;
using Engine::Vector3;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // z 90 turns +x to +y; x 90 then turns +y to +z; y 90 then turns +z to +x.
    const Quaternion q = Quaternion::Euler(90, 90, 90);
    ExpectNear(q * Vector3(1, 0, 0), Vector3(1, 0, 0));
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), Vector3(0, 1, 0));
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3(0, 1, 0), Vector3(0, 0, 1));
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3(0, 0, 1), Vector3(1, 0, 0));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{10, 20, 30}, {0, 0, 270}, {45, 0, 0}, {350, 120, 5}, {0, 200, 0}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        // Different angle triples can describe one rotation, so the test rebuilds a quaternion and
        // compares rotations, not the angles themselves.
        const Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Quaternion, LerpTakesTheShortWayAndClamps) {
    const Quaternion a = Quaternion::Euler(0, 0, 10);
    const Quaternion b = Quaternion::Euler(0, 0, 350);
    // 10 and 350 degrees are 20 apart through zero, so halfway is 0. Plain averaging would give
    // 180.
    const Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
    EXPECT_LT(Quaternion::Angle(mid, Quaternion::Identity()), 0.01f);
    // A factor of 5 is clamped to 1 and gives b.
    EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, b, 5.0f), b), 0.01f);
}
