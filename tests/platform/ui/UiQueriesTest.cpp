/*
 * Checks the queries that find a UI object by name or component type, give its centre on screen
 * and tell whether a tap would reach it. The trees are made with the fixture's helpers and queried
 * without stepping a frame first, so the answers have to reflect the tree as it stands at the
 * call.
 */
#include "platform/ui/UiQueries.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestFixture.h"

using namespace Engine;
using Engine::UiTest::UiFixture;

namespace {

class UiQueriesTest : public UiFixture {
protected:
    GameObject* MakeButton(const std::string& name, GameObject* parent, Vector2 centre) {
        GameObject* o = MakeBox(name, parent, centre, {200, 100});
        o->AddComponent<Image>();
        o->AddComponent<Button>();
        return o;
    }
};

TEST_F(UiQueriesTest, FindsTheFirstActiveUiObjectByNameOrComponentType) {
    GameObject* canvas = MakeCanvas("Canvas");
    // Two decoys come before the real match: one outside any canvas and one inactive. Both must be
    // passed over.
    world.CreateObject("Start");  // not under a canvas
    GameObject* hidden = MakeButton("Start", canvas, {100, 100});
    hidden->SetActive(false);
    GameObject* start = MakeButton("Start", canvas, {540, 960});
    EXPECT_EQ(UiQueries::FindUiObject(world, "Start"), start);
    // No object here is named Button, so the match can come only from the component.
    EXPECT_EQ(UiQueries::FindUiObject(world, "Button"), start);  // by registered type name
    EXPECT_EQ(UiQueries::FindUiObject(world, "Nothing"), nullptr);
}

TEST_F(UiQueriesTest, CentreIsInScreenPixels) {
    Screen::SetSize(540, 960);
    GameObject* button = MakeButton("B", MakeCanvas("Canvas"), {300, 400});
    const auto centre = UiQueries::GetScreenCenter(*button);
    ASSERT_TRUE(centre.has_value());
    // The screen is half the reference size, so (300, 400) becomes (150, 200).
    EXPECT_NEAR(centre->x, 150.0f, 1e-3f);
    EXPECT_NEAR(centre->y, 200.0f, 1e-3f);
}

// Each obstacle is lifted before the next is tried, so every false answer has a single cause.
TEST_F(UiQueriesTest, TappableOnlyWhenVisibleInteractableAndNotCovered) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* button = MakeButton("B", canvas, {540, 960});
    GameObject* label = MakeElement("Label", button, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    label->AddComponent<Text>()->text = "Go";
    EXPECT_TRUE(UiQueries::IsVisibleAndTappable(*button));  // the label on top presses the same button

    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(UiQueries::IsVisibleAndTappable(*button));
    group->interactable = true;

    // The higher sorting order puts this canvas in front, and its backdrop fills the 1080 x 1920
    // screen.
    GameObject* cover = MakeCanvas("Cover", 5);
    MakeBox("Backdrop", cover, {540, 960}, {1080, 1920})->AddComponent<Image>();
    EXPECT_FALSE(UiQueries::IsVisibleAndTappable(*button));
    // With raycasts let through, the backdrop is still drawn over the button but no longer takes
    // the tap.
    cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_TRUE(UiQueries::IsVisibleAndTappable(*button));

    button->transform().SetLocalPosition({2000, 0, 0});  // off screen
    EXPECT_FALSE(UiQueries::IsVisibleAndTappable(*button));
    button->transform().SetLocalPosition({0, 0, 0});
    group->alpha = 0.0f;
    EXPECT_FALSE(UiQueries::IsVisibleAndTappable(*button));
    group->alpha = 1.0f;
    button->SetActive(false);
    EXPECT_FALSE(UiQueries::IsVisibleAndTappable(*button));
}

}  // namespace
