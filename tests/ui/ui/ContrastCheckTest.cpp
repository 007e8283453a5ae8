/*
 * Pins the contrast ratio at its two extremes and near the 4.5:1 reading threshold, in either
 * argument order.
 */
#include "ui/ui/ContrastCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(ContrastRatio, FollowsTheLuminanceFormula) {
    const Engine::Color white = Engine::Color::White();
    const Engine::Color black = Engine::Color::Black();
    // Luminance 1 against 0, each raised by 0.05: 1.05 / 0.05 = 21.
    EXPECT_NEAR(Scripts::UI::ContrastRatio(white, black), 21.0f, 0.01f);
    EXPECT_NEAR(Scripts::UI::ContrastRatio(black, white), 21.0f, 0.01f);
    EXPECT_NEAR(Scripts::UI::ContrastRatio(white, white), 1.0f, 1e-5f);
    // #767676 is the lightest grey that reads on white at 4.5:1.
    const float grey = 118.0f / 255.0f;
    EXPECT_NEAR(Scripts::UI::ContrastRatio({grey, grey, grey, 1.0f}, white), 4.54f, 0.01f);
}

}  // namespace
