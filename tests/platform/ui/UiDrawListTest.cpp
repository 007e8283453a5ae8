/*
 * Checks the flat list of draw items that BuildUiDrawList makes from a world's UI trees: their
 * order, colours, screen geometry and reuse of memory. Each test builds a small tree with the
 * fixture's helpers, sets component fields, builds the list and reads items by index, so an index
 * also states a place in the drawing order. At the fixture's default screen of 1080 x 1920 one
 * layout unit is one pixel; tests that halve the screen expect halved numbers. Several tests build
 * into the same list again and rely on the new items replacing the old ones.
 */
#include "platform/ui/UiDrawList.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEnvironment.h"
#include "platform/ui/UiLayout.h"
#include "tests/platform/ui/UiTestFixture.h"

using namespace Engine;
using Engine::UiTest::UiFixture;

namespace {

class UiDrawListTest : public UiFixture {
protected:
    // The box is 200 x 100 and centred on (540, 960), so on the full-size screen it covers x 440
    // to 640 and y 910 to 1010. The expected rectangles below start from these numbers.
    Image* MakeImage(const std::string& name, GameObject* parent, const std::string& sprite = "") {
        GameObject* o = MakeBox(name, parent, {540, 960}, {200, 100});
        auto* image = o->AddComponent<Image>();
        image->sprite.path = sprite;
        return image;
    }
    UiDrawList list;
};

TEST_F(UiDrawListTest, CanvasesBySortingOrderThenParentsBeforeChildrenInSiblingOrder) {
    // Top is created first but has the higher sorting order, so a list that merely followed
    // creation order would fail.
    GameObject* top = MakeCanvas("Top", 2);
    GameObject* bottom = MakeCanvas("Bottom", 1);
    MakeImage("TopImage", top, "top.png");
    Image* parent = MakeImage("Parent", bottom, "parent.png");
    MakeImage("Child", &parent->gameObject(), "child.png");
    // Anchors from (0, 0) to (1, 1) with no size delta stretch the label over its whole parent.
    GameObject* label = MakeElement("Label", &parent->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    label->AddComponent<Text>()->text = "hello";
    MakeImage("Sibling", bottom, "sibling.png");

    BuildUiDrawList(world, list);
    // ASSERT rather than EXPECT: a wrong count ends the test before the indexing below can run
    // past the end.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].sprite, "parent.png");
    EXPECT_EQ(list[1].sprite, "child.png");
    EXPECT_EQ(list[2].kind, UiDrawKind::Text);
    EXPECT_EQ(list[2].text, "hello");
    EXPECT_EQ(list[3].sprite, "sibling.png");
    EXPECT_EQ(list[4].sprite, "top.png");
}

// A graphic's final colour is its own colour times the button's tint, with the alpha also
// multiplied by the group above it.
TEST_F(UiDrawListTest, ColoursCarryInheritedGroupAlphaTintsAndZeroAlphaIsLeftOut) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeElement("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* image = MakeImage("Image", panel);
    image->color = {1.0f, 0.5f, 0.0f, 0.8f};
    auto* button = image->gameObject().AddComponent<Button>();
    button->normalColor = {0.5f, 1.0f, 1.0f, 1.0f};
    Image* hidden = MakeImage("Hidden", panel);
    // Hidden differs from the visible image in having no alpha of its own, and it must add no
    // item, not a transparent one.
    hidden->color.a = 0.0f;
    world.Step(1.0f / 60.0f);  // the button applies its tint in late update

    BuildUiDrawList(world, list);
    ASSERT_EQ(list.size(), 1u);
    // Red is 1.0 x 0.5 from the tint, and green is 0.5 x 1.0. Alpha is 0.8 of the image x 1.0 of
    // the tint x 0.5 of the group = 0.4.
    EXPECT_FLOAT_EQ(list[0].color.r, 0.5f);
    EXPECT_FLOAT_EQ(list[0].color.g, 0.5f);
    EXPECT_FLOAT_EQ(list[0].color.a, 0.4f);

    // A group at zero takes its whole subtree off the list, although the image's own alpha is
    // still above zero.
    panel->GetComponent<CanvasGroup>()->alpha = 0.0f;
    BuildUiDrawList(world, list);
    EXPECT_TRUE(list.empty());
}

TEST_F(UiDrawListTest, InactiveObjectsAndDisabledGraphicsAreNotDrawn) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* off = MakeImage("Off", canvas);
    Image* disabled = MakeImage("Disabled", canvas);
    MakeImage("Shown", canvas, "shown.png");
    // One image goes through its object and the other through its component; either switch alone
    // must be enough to drop it.
    off->gameObject().SetActive(false);
    disabled->SetEnabled(false);
    BuildUiDrawList(world, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].sprite, "shown.png");
}

TEST_F(UiDrawListTest, GeometryIsInScreenPixelsWithBordersFillAndFontScaled) {
    Screen::SetSize(540, 960);  // half the reference
    GameObject* canvas = MakeCanvas("Canvas");
    Image* sliced = MakeImage("Sliced", canvas, "panel.png");
    sliced->type = ImageType::Sliced;
    sliced->border = {20, 10, 20, 10};
    Image* bar = MakeImage("Bar", canvas, "bar.png");
    bar->fillAmount = 0.25f;
    bar->gameObject().transform().SetLocalEulerAngles({0, 0, 30});
    GameObject* label = MakeBox("Label", canvas, {540, 960}, {400, 100});
    auto* text = label->AddComponent<Text>();
    text->text = "Level 1";
    text->fontSize = 60;
    text->alignment = TextAnchor::MiddleCenter;

    BuildUiDrawList(world, list);
    ASSERT_EQ(list.size(), 3u);
    const UiDrawItem& s = list[0];
    EXPECT_EQ(s.rect, (Rect{220, 455, 100, 50}));
    // The border stays as set in one field, while borderPixels holds it at screen scale: 20
    // becomes 10 and 10 becomes 5.
    EXPECT_EQ(s.border, (UiInsets{20, 10, 20, 10}));
    EXPECT_EQ(s.borderPixels, (UiInsets{10, 5, 10, 5}));

    const UiDrawItem& b = list[1];
    EXPECT_NEAR(b.rect.width, 25.0f, 1e-3f);  // a quarter of 100 screen pixels, from the left
    EXPECT_NEAR(b.rect.x, 220.0f, 1e-3f);
    // The texture range shrinks with the quad, so a part-filled bar is cropped rather than
    // squeezed.
    EXPECT_NEAR(b.uv.width, 0.25f, 1e-6f);
    EXPECT_NEAR(b.rotation, 30.0f, 1e-3f);
    // The pivot is the centre of the full rectangle, 220 + 100 / 2 = 270, not that of the filled
    // quarter, which would be 232.5. A turned bar therefore keeps its turning point as its fill
    // changes.
    EXPECT_NEAR(b.pivot.x, 270.0f, 1e-3f);
    EXPECT_TRUE(b.borderPixels.IsZero());

    const UiDrawItem& t = list[2];
    EXPECT_EQ(t.kind, UiDrawKind::Text);
    EXPECT_FLOAT_EQ(t.fontSize, 30.0f);
    EXPECT_EQ(t.alignment, TextAnchor::MiddleCenter);
    // The 400 x 100 label becomes 200 x 50 around (270, 480), which puts its corner at (170, 455).
    EXPECT_EQ(t.rect, (Rect{170, 455, 200, 50}));
}

TEST_F(UiDrawListTest, TextShadowIsDrawnFirstOffsetOnScreenAndFadedWithItsText) {
    Screen::SetSize(540, 960);  // half the reference: the offset halves too
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* label = MakeBox("Label", canvas, {540, 960}, {400, 100});
    auto* text = label->AddComponent<Text>();
    text->text = "+1";
    text->color = {1, 1, 1, 0.5f};

    // The shadow colour has not been set yet, so this build pins the default: text alone gives one
    // item.
    BuildUiDrawList(world, list);
    ASSERT_EQ(list.size(), 1u) << "no shadow while its colour is clear";

    text->shadowColor = {0, 0, 0, 0.6f};
    text->shadowDistance = {4, -6};
    BuildUiDrawList(world, list);
    ASSERT_EQ(list.size(), 2u);
    const UiDrawItem& shadow = list[0];
    const UiDrawItem& face = list[1];
    EXPECT_EQ(face.color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(shadow.text, "+1");
    EXPECT_FLOAT_EQ(shadow.color.r, 0.0f);
    EXPECT_FLOAT_EQ(shadow.color.a, 0.3f);  // its own alpha times the text's
    // The distance (4, -6) is in layout units and becomes (2, -3) on the half-size screen.
    EXPECT_FLOAT_EQ(shadow.rect.x, face.rect.x + 2.0f);
    EXPECT_FLOAT_EQ(shadow.rect.y, face.rect.y - 3.0f);
    EXPECT_EQ(shadow.pivot, face.pivot);  // turns with its text
    EXPECT_FLOAT_EQ(shadow.fontSize, face.fontSize);

    text->color.a = 0.0f;
    BuildUiDrawList(world, list);
    EXPECT_TRUE(list.empty()) << "a hidden text hides its shadow";
}

TEST_F(UiDrawListTest, SlicedBordersWiderThanTheQuadShrinkTogether) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* sliced = MakeImage("Sliced", canvas, "panel.png");  // 200 x 100
    sliced->type = ImageType::Sliced;
    // Left and right ask for 150 + 250 = 400 in a quad 200 wide. Both are scaled by 200 / 400,
    // giving 75 and 125, so they meet without overlapping and keep their ratio.
    sliced->border = {150, 0, 250, 0};
    BuildUiDrawList(world, list);
    EXPECT_FLOAT_EQ(list[0].borderPixels.left, 75.0f);
    EXPECT_FLOAT_EQ(list[0].borderPixels.right, 125.0f);
}

// Reports every sprite as a 50 x 50 square, whatever its path, so the aspect test needs no image
// files.
class FixedSpriteSizes final : public ISpriteSizeProvider {
public:
    Vector2 SpriteSize(std::string_view) const override { return {50, 50}; }
};

TEST_F(UiDrawListTest, PreserveAspectFitsTheSpriteInsideTheRectWhenItsSizeIsKnown) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* icon = MakeImage("Icon", canvas, "icon.png");  // 200 x 100 rect, square sprite
    icon->preserveAspect = true;
    BuildUiDrawList(world, list);
    EXPECT_EQ(list[0].rect, (Rect{440, 910, 200, 100}));  // size unknown: fills the rect
    FixedSpriteSizes sizes;
    UiEnvironment::SetSpriteSizeProvider(&sizes);
    BuildUiDrawList(world, list);
    // The environment is shared beyond this test and was given the address of a local object, so
    // the provider is cleared before anything else can use it.
    UiEnvironment::SetSpriteSizeProvider(nullptr);
    // A square fits a 200 x 100 rectangle at 100 x 100. The spare 100 units of width are split
    // evenly, moving x from 440 to 490.
    EXPECT_EQ(list[0].rect, (Rect{490, 910, 100, 100}));
}

// Compares buffer addresses across two builds of an unchanged tree. Both strings are long because
// a short one may live inside the string object, where its address would say nothing about a heap
// buffer being kept.
TEST_F(UiDrawListTest, SteadyFramesReuseTheListsStorage) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("A", canvas, "a/long/path/to/a/sprite/file.png");
    GameObject* label = MakeBox("Label", canvas, {540, 960}, {400, 100});
    label->AddComponent<Text>()->text = "a text longer than any small-string buffer";
    BuildUiDrawList(world, list);
    const UiDrawItem* items = list.items().data();
    const char* sprite = list[0].sprite.data();
    const char* text = list[1].text.data();
    BuildUiDrawList(world, list);
    EXPECT_EQ(list.items().data(), items);
    EXPECT_EQ(list[0].sprite.data(), sprite);
    EXPECT_EQ(list[1].text.data(), text);
}

}  // namespace
