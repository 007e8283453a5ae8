/*
 * Samples Easing::Evaluate at chosen times and compares the results with known values. A
 * parameterized table probes points inside the curves, a loop over the reflected values of Ease
 * checks both ends and the times beyond them, and a last test varies the optional overshoot
 * argument.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include "platform/reflect/EnumInfo.h"

using namespace Engine;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;  // worked out by hand from the textbook formula
};

class EaseMidpoints : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseMidpoints, MatchKnownValues) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
}

// Simple times keep the expected values easy to check: InQuad at 0.5 is 0.5 * 0.5 = 0.25, and
// InOutQuad at 0.25 is 2 * 0.0625 = 0.125. Probes at 0.25 and 0.75 cover both halves of an in-out
// curve and mirror each other around 0.5, as 0.125 and 0.875 do.
INSTANTIATE_TEST_SUITE_P(
    Ease, EaseMidpoints,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.5f, 0.5f}, EaseCase{Ease::InSine, 0.5f, 0.29289322f},
        EaseCase{Ease::OutSine, 0.5f, 0.70710678f}, EaseCase{Ease::InOutSine, 0.25f, 0.14644661f},
        EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
        EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InOutCubic, 0.75f, 0.9375f},
        EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
        EaseCase{Ease::InOutBack, 0.25f, -0.0996818f}, EaseCase{Ease::InOutBack, 0.75f, 1.0996818f},
        EaseCase{Ease::InElastic, 0.5f, -0.015625f}, EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
        EaseCase{Ease::InOutElastic, 0.25f, 0.0119694f}, EaseCase{Ease::InOutElastic, 0.5f, 0.5f},
        EaseCase{Ease::InBounce, 0.5f, 0.234375f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
        EaseCase{Ease::OutBounce, 0.25f, 0.47265625f}, EaseCase{Ease::OutBounce, 0.9f, 0.988125f},
        EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}, EaseCase{Ease::InOutBounce, 0.75f, 0.8828125f}));

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the reflected values, so an ease added to EnumInfo is tested without touching this
    // loop. The streamed name tells which one failed.
    for (const EnumValue& v : EnumInfo<Ease>::Values()) {
        const auto ease = static_cast<Ease>(v.value);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-6f) << v.name;
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-6f) << v.name;
        // Outside 0..1 the time is clamped, so a late frame never extrapolates.
        EXPECT_NEAR(Easing::Evaluate(ease, 1.5f), 1.0f, 1e-6f) << v.name;
        EXPECT_NEAR(Easing::Evaluate(ease, -0.5f), 0.0f, 1e-6f) << v.name;
    }
}

TEST(Ease, BackOvershootIsAParameter) {
    // OutBack at 0.5 is 0.875 + s / 8: with no overshoot it is OutCubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);
    // 0.875 + 3 / 8 = 1.25, well past the end value of 1.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 3.0f), 1.25f, 1e-6f);
}

}  // namespace
