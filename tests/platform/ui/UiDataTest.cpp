/*
 * Loads a scene with UI components from data files and checks that it works like one built in
 * code. The data is loaded and checked for errors, the scene is opened by name, and then component
 * fields, references and nested values are compared. Finally a button is tapped and a field is
 * typed into through simulated input. The types must be registered before the data is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/DataErrors.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQueries.h"
#include "tests/platform/ui/UiTestFixture.h"

using namespace Engine;

namespace {

// The UI types as data names them: a scene of the fixture is loaded and then used by taps.
class UiDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUiTypes();
        Input::Reset();
        Screen::SetSize(1080, 1920);
    }
    // Input is global, so it is reset here as well, or a held pointer could leak into a later
    // test.
    void TearDown() override {
        world.Clear();
        Input::Reset();
    }
    void Frame(bool held, Vector2 p) {
        Input::BeginFrame();
        Input::SetPointer(held, p.x, p.y);
        world.Step(1.0f / 60.0f);
    }
    World world;
};

TEST_F(UiDataTest, SceneOfUiComponentsLoadsAndTakesTaps) {
    AssetDatabase db(std::string(TILETUBE_TEST_DIR) + "/platform/ui/fixture");
    DataErrors errors;
    db.LoadAll(errors);
    db.CheckTrees(errors);
    // Stops at bad data and prints the collected messages, which say more than the missing objects
    // that would follow.
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    world.SetSceneBuilder(&db);
    ASSERT_TRUE(world.LoadSceneAsync("Menu"));
    // Loading is asynchronous, so the world is stepped before the scene's objects are looked up.
    world.Step(1.0f / 60.0f);
    world.Step(1.0f / 60.0f);

    GameObject* start = UiQueries::FindUiObject(world, "StartButton");
    ASSERT_NE(start, nullptr);
    auto* button = start->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    // The button's reference must point to the very image on the same object, not to an equal one.
    EXPECT_EQ(button->targetGraphic, start->GetComponent<Image>());
    EXPECT_EQ(start->GetComponent<Image>()->type, ImageType::Sliced);
    EXPECT_FLOAT_EQ(start->GetComponent<Image>()->border.top, 12.0f);
    auto* label = start->transform().Find("Label")->gameObject().GetComponent<Text>();
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    auto* row = world.Find("Row")->GetComponent<HorizontalLayoutGroup>();
    EXPECT_FLOAT_EQ(row->padding->left, 5.0f);
    EXPECT_EQ(row->childAlignment, TextAnchor::MiddleLeft);
    auto* field = world.Find("Name")->GetComponent<InputField>();
    // Checked for null here because it is dereferenced at the end of the test.
    ASSERT_NE(field->textComponent, nullptr);
    EXPECT_EQ(field->characterLimit, 8);

    int clicks = 0;
    Engine::Connections connections;
    connections.Add(button->onClick, [&clicks] { ++clicks; });
    const auto centre = UiQueries::GetScreenCenter(*start);
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, 540.0f, 1e-3f);
    EXPECT_NEAR(centre->y, 260.0f, 1e-3f);
    // Asked before the tap, so a hidden or covered button fails here and not as a missing click.
    EXPECT_TRUE(UiQueries::IsVisibleAndTappable(*start));
    // Press and release at the same point in two frames make one click.
    Frame(true, *centre);
    Frame(false, *centre);
    EXPECT_EQ(clicks, 1);

    // Tapping the name field focuses it; typing reaches its text label.
    const auto fieldCentre = UiQueries::GetScreenCenter(field->gameObject());
    Frame(true, *fieldCentre);
    Frame(false, *fieldCentre);
    // Typing comes in a frame of its own, after the tap has given the field focus.
    Input::BeginFrame();
    Input::AddText("Ann");
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(field->textComponent->text, "Ann");
}

}  // namespace
