#include "puzzle/goal/GoalBadgeLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

using Scripts::Goal::GoalBadgeLayout;

namespace {

constexpr Engine::Vector2 kBadge{140.0f, 160.0f};
constexpr float kSpacing = 24.0f;
constexpr float kMinRowScale = 0.8f;

// Every count a stage may show, in the panel widths of a 9:16 phone (and taller) and of a 3:4 tablet:
// every badge lies within the width, none touches another, and the badges shrink no more than needed.
TEST(GoalBadgeLayout, EveryBadgeFitsThePanelWidthAndClearsItsNeighbours) {
    for (float width : {960.0f, 1320.0f}) {
        for (int count = 1; count <= 8; ++count) {
            SCOPED_TRACE(testing::Message() << count << " badges in " << width);
            const GoalBadgeLayout layout(count, kBadge, kSpacing, width, kMinRowScale);
            const float w = kBadge.x * layout.scale();
            const float h = kBadge.y * layout.scale();
            EXPECT_LE(layout.scale(), 1.0f);
            EXPECT_GE(layout.scale(), kMinRowScale);
            EXPECT_EQ(layout.InRow(0) + layout.InRow(1), count);
            for (int i = 0; i < count; ++i) {
                const Engine::Vector2 a = layout.TopCentre(i);
                EXPECT_GE(a.x - w / 2, -width / 2 - 0.01f) << "badge " << i;
                EXPECT_LE(a.x + w / 2, width / 2 + 0.01f) << "badge " << i;
                EXPECT_GE(a.y - h, -layout.Height() - 0.01f) << "badge " << i;
                for (int j = i + 1; j < count; ++j) {
                    const Engine::Vector2 b = layout.TopCentre(j);
                    const bool apart = std::abs(a.x - b.x) >= w - 0.01f || std::abs(a.y - b.y) >= h - 0.01f;
                    EXPECT_TRUE(apart) << "badges " << i << " and " << j;
                }
            }
        }
    }
}

TEST(GoalBadgeLayout, OneRowWhileItFitsThenTwoCentredRowsWithTheOddOneOnTop) {
    struct Case {
        int count;
        float width;
        int rows;
        int top;
        float scale;
    } cases[] = {
        {6, 960.0f, 1, 6, 1.0f},              // 6 x 140 + 5 x 24 = 960: exactly fits
        {7, 960.0f, 1, 7, 960.0f / 1124.0f},  // shrinks to 0.85, still one row
        {8, 960.0f, 2, 4, 1.0f},              // one row would be 0.75: two rows of four
        {7, 700.0f, 2, 4, 1.0f},              // 4 x 140 + 3 x 24 = 632 fits 700
        {8, 500.0f, 2, 4, 500.0f / 632.0f},   // even two rows must shrink
        {1, 100.0f, 1, 1, 100.0f / 140.0f},   // a lone badge shrinks rather than wrap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " badges in " << c.width);
        const GoalBadgeLayout layout(c.count, kBadge, kSpacing, c.width, kMinRowScale);
        EXPECT_EQ(layout.rows(), c.rows);
        EXPECT_EQ(layout.InRow(0), c.top);
        EXPECT_NEAR(layout.scale(), c.scale, 1e-4f);
        // Each row is centred: its first and last badges stand as far from the middle.
        for (int row = 0; row < layout.rows(); ++row) {
            const int first = row == 0 ? 0 : layout.InRow(0);
            const int last = first + layout.InRow(row) - 1;
            EXPECT_NEAR(layout.TopCentre(first).x, -layout.TopCentre(last).x, 0.01f) << "row " << row;
        }
    }
}

}  // namespace
