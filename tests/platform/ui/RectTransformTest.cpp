/*
 * Checks how anchors, pivot, size and offset become a screen rectangle, and how the transform's
 * own position, rotation and scale act on top of that. A table of cases runs on two screen sizes
 * with the same aspect, and separate tests cover nesting, hit testing, zero scale and resizing.
 * Elements are described in reference pixels and world rectangles are read in screen pixels. The
 * layout pass must run after a change and before a rectangle is read.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/ui/UiLayout.h"
#include "tests/platform/ui/UiTestFixture.h"

using namespace Engine;
using Engine::UiTest::UiFixture;

namespace {

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    // Adds the case name to a failure message from the four checks below, which would otherwise
    // not tell which rectangle was wrong.
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.width, expected.width, 1e-2f);
    EXPECT_NEAR(actual.height, expected.height, 1e-2f);
}

struct RectCase {
    const char* name;
    // The size is the anchor span times the parent size, plus sizeDelta. The pivot sits at its
    // fraction between the anchors, plus anchoredPosition. For the stretched case with insets, the
    // width is 1080 - 100 = 980, the pivot is at x = 540 + 10 = 550, and the left edge is 550 -
    // 490 = 60.
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;  // in reference pixels of the 1080x1920 canvas
};

// Children of the canvas itself (1080x1920 reference pixels).
const RectCase kCases[] = {
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
    {"stretch with insets and offset",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-100, -200},
     {10, 0},
     {60, 100, 980, 1720}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -30}, {860, 1790, 200, 100}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {300, 150}, {40, 50}, {40, 50, 300, 150}},
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {0, 100}, {340, 960, 400, 200}},
    {"bottom bar stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {-40, 120}, {0, 20}, {20, 20, 1040, 120}},
    {"centre anchor, upper-left pivot",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 1},
     {100, 50},
     {0, 0},
     {540, 910, 100, 50}},
};

class RectTransformLayout : public UiFixture, public ::testing::WithParamInterface<Vector2> {};

TEST_P(RectTransformLayout, AnchorsPivotAndSizeGiveTheScreenRect) {
    const Vector2 screen = GetParam();
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // One factor serves both axes: 540 / 1080 and 960 / 1920 are both 0.5. A screen of another
    // aspect would need a different expected rectangle for stretched elements.
    const float scale = screen.x / 1080.0f;  // both screens keep the reference aspect
    GameObject* canvas = MakeCanvas("Canvas");
    for (const RectCase& c : kCases) {
        GameObject* o =
            MakeElement(c.name, canvas, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition);
        UpdateUiLayout(world);
        const Rect e = c.expected;
        ExpectRect(o->GetComponent<RectTransform>()->GetWorldRect(),
                   {e.x * scale, e.y * scale, e.width * scale, e.height * scale}, c.name);
        // The element's own size stays in reference pixels, so it is compared without the scale.
        EXPECT_NEAR(o->GetComponent<RectTransform>()->size().x, e.width, 1e-2f) << c.name;
        world.Destroy(o);
        world.Step(1.0f / 60.0f);
    }
}

// The first screen has scale 1, the second 0.5, which would expose a mix-up of reference and
// screen pixels.
INSTANTIATE_TEST_SUITE_P(TwoScreens, RectTransformLayout,
                         ::testing::Values(Vector2{1080, 1920}, Vector2{540, 960}));

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, ChildIsPlacedInsideItsParentsRectWhateverTheParentsPivot) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* parent = MakeElement("Parent", canvas, {0, 0}, {0, 0}, {0, 0}, {300, 150}, {40, 50});
    // The parent spans x 40 to 340 and y 50 to 200. Stretched with a sizeDelta of -20, the child
    // loses 10 on each side and starts at (50, 60). A parent pivot of (0, 0) must not shift it.
    GameObject* child = MakeElement("Child", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20});
    // Pinned to the lower-right corner: 340 - 30 = 310, at the parent's bottom edge.
    GameObject* corner = MakeElement("Corner", parent, {1, 0}, {1, 0}, {1, 0}, {30, 30});
    UpdateUiLayout(world);
    ExpectRect(child->GetComponent<RectTransform>()->GetWorldRect(), {50, 60, 280, 130}, "stretched child");
    ExpectRect(corner->GetComponent<RectTransform>()->GetWorldRect(), {310, 50, 30, 30}, "corner child");
}

TEST_F(RectTransformTest, TransformOffsetsAndScalesAboutThePivotOnTopOfTheLayout) {
    Screen::SetSize(540, 960);  // scale 0.5: offsets are reference pixels, not screen pixels
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* box = MakeBox("Box", canvas, {540, 960}, {100, 100});
    // Half the anchor span of a 100 box gives 50x50 reference pixels, which the parent's scale
    // doubles and the screen scale halves again.
    GameObject* inner = MakeElement("Inner", box, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The local position adds to the place the layout gives and does not replace it: 540 + 10 and
    // 960 + 20 are the new centre.
    box->transform().SetLocalPosition({10, 20, 0});
    box->transform().SetLocalScale({2, 2, 1});
    UpdateUiLayout(world);
    // Centre (550, 980) ref, 200x200 ref after scaling, all halved on screen.
    ExpectRect(box->GetComponent<RectTransform>()->GetWorldRect(), {225, 440, 100, 100}, "box");
    // The child scales with its parent: lower-left quarter of the box.
    ExpectRect(inner->GetComponent<RectTransform>()->GetWorldRect(), {225, 440, 50, 50}, "inner");
}

TEST_F(RectTransformTest, RotatedElementHitsAndConvertsPointsInItsOwnSpace) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* bar = MakeBox("Bar", canvas, {540, 960}, {400, 100});
    bar->transform().SetLocalEulerAngles({0, 0, 90});
    UpdateUiLayout(world);
    auto* rt = bar->GetComponent<RectTransform>();
    // The point is 150 above the centre. After a quarter turn the long side runs upwards, with 200
    // to each end, so the point is inside.
    EXPECT_TRUE(rt->Contains({540, 1110}));  // along the turned long side
    // 150 to the right is now across the bar, where it reaches just 50 from the centre.
    EXPECT_FALSE(rt->Contains({690, 960}));  // where the unturned bar would be
    Vector2 local;
    ASSERT_TRUE(rt->ScreenToLocal({540, 1110}, local));
    // Local points are measured from the pivot, here the centre, along the element's own axes, so
    // 150 up on screen reads as 150 along x.
    EXPECT_NEAR(local.x, 150.0f, 1e-2f);
    EXPECT_NEAR(local.y, 0.0f, 1e-2f);
    // The world rectangle is the upright box around the turned bar, so width and height swap: 540
    // - 50 = 490 and 960 - 200 = 760.
    ExpectRect(rt->GetWorldRect(), {490, 760, 100, 400}, "bounding rect");
}

TEST_F(RectTransformTest, ZeroScaleContainsNothing) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* box = MakeBox("Box", canvas, {540, 960}, {100, 100});
    box->transform().SetLocalScale({0, 0, 0});
    UpdateUiLayout(world);
    Vector2 local;
    // A zero scale squeezes the whole element into a point and cannot be inverted. The conversion
    // reports failure, so callers must check the result before using the local point, even for a
    // tap on the exact centre.
    EXPECT_FALSE(box->GetComponent<RectTransform>()->ScreenToLocal({540, 960}, local));
    EXPECT_FALSE(box->GetComponent<RectTransform>()->Contains({540, 960}));
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsStretchAnchors) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* bar = MakeElement("Bar", canvas, {0, 0}, {0.5f, 0}, {0, 0}, {0, 40});
    UpdateUiLayout(world);
    auto* rt = bar->GetComponent<RectTransform>();
    // The anchors span half the canvas, 540. Reaching 300 without moving them takes a sizeDelta.x
    // of 300 - 540 = -240. The height along the other axis is left at 40.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300.0f);
    UpdateUiLayout(world);
    EXPECT_NEAR(rt->GetWorldRect().width, 300.0f, 1e-3f);
    EXPECT_NEAR(rt->GetWorldRect().height, 40.0f, 1e-3f);
    EXPECT_EQ(rt->anchorMax->x, 0.5f);
}

}  // namespace
