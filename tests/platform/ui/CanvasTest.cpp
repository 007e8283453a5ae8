#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/UiLayout.h"
#include "tests/platform/ui/UiTestFixture.h"

using namespace Engine;
using Engine::UiTest::UiFixture;

namespace {

struct ScaleCase {
    int width, height;
    float match;
    float expected;
    bool expand = false;
};

const ScaleCase kScaleCases[] = {
    {1080, 1920, 0.5f, 1.0f},
    {540, 960, 0.5f, 0.5f},
    {540, 960, 0.0f, 0.5f},
    {1080, 2400, 0.0f, 1.0f},              // match width
    {1080, 2400, 1.0f, 1.25f},             // match height
    {1080, 2400, 0.5f, std::sqrt(1.25f)},  // blended in log space
    {2160, 1920, 0.5f, std::sqrt(2.0f)},
    // Expand: the reference rectangle fits whole, whatever match says.
    {1080, 2520, 1.0f, 1.0f, true},     // a tall phone keeps the width's scale
    {1536, 2048, 0.0f, 1.0667f, true},  // a tablet takes the height's
    {540, 960, 0.5f, 0.5f, true},
};

using CanvasTest = UiFixture;

TEST_F(CanvasTest, ScaleFactorMatchesWidthHeightOrABlend) {
    GameObject* o = MakeCanvas("Canvas");
    auto* canvas = o->GetComponent<Canvas>();
    for (const ScaleCase& c : kScaleCases) {
        canvas->matchWidthOrHeight = c.match;
        canvas->expand = c.expand;
        // The size goes in as an argument, so the real screen is left alone. For 1080x2400 the
        // ratios are 1 and 2400 / 1920 = 1.25, and a match of 0.5 gives sqrt(1.25), not the
        // average 1.125.
        EXPECT_NEAR(canvas->ScaleFactorFor({float(c.width), float(c.height)}), c.expected, 1e-4f)
            << c.width << "x" << c.height << " match " << c.match << " expand " << c.expand;
    }
}

TEST_F(CanvasTest, CanvasCoversTheWholeScreenOnAnotherAspect) {
    Screen::SetSize(1080, 2400);
    GameObject* canvas = MakeCanvas("Canvas");
    canvas->GetComponent<Canvas>()->matchWidthOrHeight = 0.0f;
    // Anchor and pivot both sit at the upper right, so the box ends exactly where the canvas does.
    // It would stop at y = 1920 if the canvas kept the reference height.
    GameObject* corner = MakeElement("Corner", canvas, {1, 1}, {1, 1}, {1, 1}, {100, 100});
    GameObject* full = MakeElement("Full", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    UpdateUiLayout(world);
    const Rect c = corner->GetComponent<RectTransform>()->GetWorldRect();
    EXPECT_NEAR(c.xMax(), 1080.0f, 1e-2f);
    EXPECT_NEAR(c.yMax(), 2400.0f, 1e-2f);
    EXPECT_NEAR(c.width, 100.0f, 1e-2f);  // width matched: one reference pixel is one pixel
    const Rect f = full->GetComponent<RectTransform>()->GetWorldRect();
    EXPECT_NEAR(f.width, 1080.0f, 1e-2f);
    EXPECT_NEAR(f.height, 2400.0f, 1e-2f);
}

// A notch at the top and a home bar at the bottom: corner elements keep out of both, a canvas that
// does not take the safe area still covers the whole screen, and the layout follows a change of
// the insets alone.
TEST_F(CanvasTest, ContentKeepsClearOfTheScreensInsets) {
    Screen::SetSize(1170, 2532);
    Screen::SetSafeInsets({0.0f, 102.0f, 0.0f, 141.0f});
    GameObject* canvas = MakeCanvas("Canvas");
    canvas->GetComponent<Canvas>()->expand = true;
    GameObject* topLeft = MakeElement("TopLeft", canvas, {0, 1}, {0, 1}, {0, 1}, {100, 100});
    GameObject* bottom = MakeElement("Bottom", canvas, {0, 0}, {1, 0}, {0.5f, 0}, {0, 150});
    GameObject* backdrop = MakeCanvas("Backdrop");
    backdrop->GetComponent<Canvas>()->safeArea = false;
    GameObject* full = MakeElement("Full", backdrop, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    UpdateUiLayout(world);
    const Rect t = topLeft->GetComponent<RectTransform>()->GetWorldRect();
    EXPECT_NEAR(t.yMax(), 2532.0f - 141.0f, 0.05f);
    EXPECT_NEAR(t.xMin(), 0.0f, 0.05f);
    const Rect b = bottom->GetComponent<RectTransform>()->GetWorldRect();
    EXPECT_NEAR(b.yMin(), 102.0f, 0.05f);
    EXPECT_NEAR(b.width, 1170.0f, 0.05f);
    const Rect f = full->GetComponent<RectTransform>()->GetWorldRect();
    EXPECT_NEAR(f.yMin(), 0.0f, 0.05f);
    EXPECT_NEAR(f.height, 2532.0f, 0.05f);

    // A phone turned sideways: the notch is now on the left.
    Screen::SetSafeInsets({141.0f, 60.0f, 0.0f, 0.0f});
    UpdateUiLayout(world);
    const Rect turned = topLeft->GetComponent<RectTransform>()->GetWorldRect();
    EXPECT_NEAR(turned.xMin(), 141.0f, 0.05f);
    EXPECT_NEAR(turned.yMax(), 2532.0f, 0.05f);
}

// Insets a page or system could report that would break the layout are dropped.
TEST_F(CanvasTest, UnusableInsetsCountAsNone) {
    Screen::SetSize(1000, 2000);
    const struct {
        ScreenInsets given, kept;
    } cases[] = {
        {{-5.0f, 10.0f, NAN, INFINITY}, {0.0f, 10.0f, 0.0f, 0.0f}},
        {{600.0f, 10.0f, 400.0f, 20.0f}, {0.0f, 10.0f, 0.0f, 20.0f}},  // nothing left across
        {{10.0f, 1200.0f, 20.0f, 900.0f}, {10.0f, 0.0f, 20.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        Screen::SetSafeInsets(c.given);
        EXPECT_EQ(Screen::safeInsets(), c.kept);
    }
}

TEST_F(CanvasTest, RootsAreOrderedBySortingOrderThenEnableOrderAndNestedCanvasesAreNotRoots) {
    GameObject* top = MakeCanvas("Top", 5);
    GameObject* firstZero = MakeCanvas("FirstZero", 0);
    GameObject* bottom = MakeCanvas("Bottom", -3);
    GameObject* secondZero = MakeCanvas("SecondZero", 0);
    GameObject* nested = world.CreateObject("Nested", &top->transform());
    // With order 100 this one would come last if nested canvases were counted.
    nested->AddComponent<Canvas>()->sortingOrder = 100;
    std::vector<Canvas*> roots;
    Canvas::CollectRoots(world, roots);
    ASSERT_EQ(roots.size(), 4u);
    EXPECT_EQ(&roots[0]->gameObject(), bottom);
    EXPECT_EQ(&roots[1]->gameObject(), firstZero);
    EXPECT_EQ(&roots[2]->gameObject(), secondZero);
    EXPECT_EQ(&roots[3]->gameObject(), top);
    firstZero->SetActive(false);
    // The vector still holds four entries here, so a size of 3 also shows that a call replaces the
    // old contents.
    Canvas::CollectRoots(world, roots);
    EXPECT_EQ(roots.size(), 3u);
}

}  // namespace
