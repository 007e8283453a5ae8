/*
 * Checks where horizontal, vertical and grid layout groups place their children, against
 * rectangles worked out by hand. Most tests put a group on a 600x400 panel, add children and call
 * UpdateUiLayout before reading any rectangle; the last one asks the grid for its column count
 * directly and needs no layout. A rectangle is given by its lower-left corner with y growing
 * upwards, so the panel covers x 100 to 700 and y 100 to 500, and distances from the top are taken
 * off 500.
 */
#include "platform/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiTestFixture.h"

using namespace Engine;
using Engine::UiTest::UiFixture;

namespace {

class LayoutGroupTest : public UiFixture {
protected:
    // A 600x400 panel with its lower-left corner at (100, 100) on the reference screen.
    GameObject* Panel() {
        return MakeElement("Panel", MakeCanvas("Canvas"), {0, 0}, {0, 0}, {0, 0}, {600, 400}, {100, 100});
    }
    // The start position {999, 999} lies outside the panel, so a child that the group left
    // unplaced cannot pass by chance.
    std::vector<GameObject*> Children(GameObject* panel, int n, Vector2 size) {
        std::vector<GameObject*> out;
        out.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            // Arbitrary anchors and pivot: the group pins the child, keeping its size and pivot.
            out.push_back(MakeElement("C" + std::to_string(i), panel, {0.2f, 0.3f}, {0.2f, 0.3f},
                                      {0.25f, 0.75f}, size, {999, 999}));
        return out;
    }
    static Rect RectOf(GameObject* o) { return o->GetComponent<RectTransform>()->GetWorldRect(); }
    // The tolerance absorbs float rounding in sizes such as 340 / 3; the name tells which child is
    // off when a test checks several.
    static void ExpectAt(GameObject* o, Rect e) {
        const Rect r = RectOf(o);
        EXPECT_NEAR(r.x, e.x, 1e-2f) << o->name();
        EXPECT_NEAR(r.y, e.y, 1e-2f) << o->name();
        EXPECT_NEAR(r.width, e.width, 1e-2f) << o->name();
        EXPECT_NEAR(r.height, e.height, 1e-2f) << o->name();
    }
};

TEST_F(LayoutGroupTest, HorizontalPlacesChildrenLeftToRightAndSkipsInactiveOnes) {
    GameObject* panel = Panel();
    auto* g = panel->AddComponent<HorizontalLayoutGroup>();
    g->padding = {10, 20, 30, 40};  // left, right, top, bottom
    g->spacing = 5;
    auto c = Children(panel, 4, {100, 50});
    c[1]->SetActive(false);
    UpdateUiLayout(world);
    // Upper-left alignment: from x = 100 + 10, top at 500 - 30.
    ExpectAt(c[0], {110, 420, 100, 50});
    // The inactive child takes up neither width nor spacing: 110 + 100 + 5 = 215 is where it would
    // have stood itself.
    ExpectAt(c[2], {215, 420, 100, 50});
    ExpectAt(c[3], {320, 420, 100, 50});
}

TEST_F(LayoutGroupTest, AlignmentPlacesTheBlockAndEachChildAcrossTheAxis) {
    GameObject* panel = Panel();
    auto* g = panel->AddComponent<HorizontalLayoutGroup>();
    g->childAlignment = TextAnchor::LowerRight;
    g->spacing = 10;
    auto c = Children(panel, 2, {100, 50});
    // Unequal heights show that each child is aligned by its own height, not by that of the
    // tallest.
    c[1]->GetComponent<RectTransform>()->sizeDelta = {100, 80};
    UpdateUiLayout(world);
    // Block 210 wide ends at the right edge (700); each child sits on the bottom edge (100).
    ExpectAt(c[0], {490, 100, 100, 50});
    ExpectAt(c[1], {600, 100, 100, 80});

    g->childAlignment = TextAnchor::MiddleCenter;
    UpdateUiLayout(world);
    // Centred, the block starts at 100 + (600 - 210) / 2 = 295. The panel's middle is at y 300, so
    // heights of 50 and 80 put the lower edges at 275 and 260.
    ExpectAt(c[0], {295, 275, 100, 50});
    ExpectAt(c[1], {405, 260, 100, 80});
}

TEST_F(LayoutGroupTest, VerticalWithControlledSizeSharesTheHeightAndFillsTheWidth) {
    GameObject* panel = Panel();
    auto* g = panel->AddComponent<VerticalLayoutGroup>();
    g->padding = {10, 10, 20, 20};
    g->spacing = 10;
    g->childControlWidth = true;
    g->childControlHeight = true;
    auto c = Children(panel, 3, {50, 50});
    UpdateUiLayout(world);
    // Inner 580x360; three rows of (360 - 20) / 3 high, top to bottom.
    const float h = 340.0f / 3.0f;
    ExpectAt(c[0], {110, 480 - h, 580, h});
    ExpectAt(c[1], {110, 480 - 2 * h - 10, 580, h});
    // 480 - 3 * h - 2 * 10 = 120, the panel's bottom edge plus the lower padding: the rows use up
    // the inner height exactly.
    ExpectAt(c[2], {110, 120, 580, h});
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheUpperLeftWithAFixedColumnCount) {
    GameObject* panel = Panel();
    auto* g = panel->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 20};
    g->constraint = GridConstraint::FixedColumnCount;
    g->constraintCount = 3;
    g->padding = {5, 0, 10, 0};
    // The 1x1 size must not show up in the results, because the grid gives each child the cell
    // size.
    auto c = Children(panel, 5, {1, 1});
    UpdateUiLayout(world);
    ExpectAt(c[0], {105, 410, 100, 80});
    ExpectAt(c[2], {325, 410, 100, 80});
    // The fourth child wraps to the second row: back to x 105, and down by one cell and one gap,
    // 410 - 80 - 20 = 310.
    ExpectAt(c[3], {105, 310, 100, 80});
    ExpectAt(c[4], {215, 310, 100, 80});

    g->childAlignment = TextAnchor::UpperCenter;  // block of 3 columns, 320 wide, centred in 595
    UpdateUiLayout(world);
    ExpectAt(c[0], {105 + 137.5f, 410, 100, 80});
}

TEST_F(LayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    GameObject* panel = Panel();
    auto* g = panel->AddComponent<GridLayoutGroup>();
    g->cellSize = {140, 100};
    g->spacing = {10, 0};
    EXPECT_EQ(g->ColumnCount(10, 600), 4);  // 4 * 140 + 3 * 10 = 590 fits, 5 would need 740
    EXPECT_EQ(g->ColumnCount(10, 100), 1);  // never fewer than one
    // With the rows fixed, the columns follow from the child count and not from the width: 7
    // children in 3 rows need 3 columns, though 4 would fit in 600.
    g->constraint = GridConstraint::FixedRowCount;
    g->constraintCount = 3;
    EXPECT_EQ(g->ColumnCount(7, 600), 3);
}

}  // namespace
