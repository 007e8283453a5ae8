/*
 * Plays one path from keyboard to gameplay: the game and the developer tools run in one world, a
 * stage is started, and the ball's travel per frame is measured before and after a new speed is
 * typed into the inspector. The config asset from the database links the two sides, since the
 * inspector row writes to it and the ball's movement follows it. Scenes, stage and inspector must
 * come up in that order before the row can be edited.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "ball_run/BallRunTypes.h"
#include "ball_run/ball/BallConfig.h"
#include "ball_run/ball/IBallService.h"
#include "frame/stages/IStagesService.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/DataErrors.h"
#include "platform/container/CompositionRoot.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/PlatformTypes.h"
#include "platform/scene/World.h"
#include "puzzle/PuzzleTypes.h"
#include "shared/ui/Window.h"
#include "tools/ToolsTypes.h"
#include "tools/inspector/ScriptableInspectorFieldWidget.h"

using namespace Engine;

namespace {

// The shipped game composed in-process from the real data, with the developer tools' scene: an
// edit in the inspector must reach the service that reads the config every frame.
class InspectorLiveEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scripts::RegisterGameTypes();
        Input::Reset();
        Screen::SetSize(1080, 1920);
        PlayerPrefs::SetStore(&store);
        db = std::make_unique<AssetDatabase>(TILETUBE_DATA_DIR);
        DataErrors errors;
        db->LoadAll(errors);
        // A fatal failure in SetUp makes gtest skip the test body, so the test never runs on data
        // that loaded with errors.
        ASSERT_TRUE(errors.empty()) << errors.Joined();
        world.SetSceneBuilder(db.get());
    }
    void TearDown() override {
        world.Clear();
        PlayerPrefs::SetStore(nullptr);
        Input::Reset();
    }
    // Key 0 and an empty text mean no input. The pointer stays released, so only the keyboard acts
    // on the inspector.
    void Frame(int key = 0, const std::string& text = "") {
        Input::BeginFrame();
        if (key)
            Input::PressKey(key);
        if (!text.empty())
            Input::AddText(text);
        Input::SetPointer(false, 0, 0);
        world.Step(1.0f / 60.0f);
    }
    // Needs a current composition root, which the test asserts before its first call.
    float BallZ() {
        auto& ball = CompositionRoot::Current()->container()->Resolve<Scripts::Ball::IBallService>().Ball();
        return ball.transform().position().z;
    }
    // How far the ball rolls in one frame.
    float Roll() {
        // Measuring costs a frame: the world moves on by 1/60 s between the two readings.
        const float before = BallZ();
        Frame();
        return BallZ() - before;
    }
    // Matches both names, as a field name alone need not be unique in the list. Gives null when
    // there is no list or no such row.
    Scripts::Tools::ScriptableInspectorFieldWidget* Row(const std::string& asset, const std::string& field) {
        GameObject* list = world.Find("List");
        if (!list)
            return nullptr;
        for (Transform* child : list->transform().children())
            if (auto* row =
                    child->gameObject().GetComponent<Scripts::Tools::ScriptableInspectorFieldWidget>())
                if (row->targetObject()->name() == asset && row->targetField()->name == field)
                    return row;
        return nullptr;
    }

    SqlitePrefsStore store{":memory:"};
    // Declared before the world, which keeps a raw pointer to it, so the database is destroyed
    // after the world.
    std::unique_ptr<AssetDatabase> db;
    World world;
};

TEST_F(InspectorLiveEditTest, TypingTheBallsSpeedChangesTheRunningGameAtOnce) {
    ASSERT_TRUE(world.LoadSceneAsync("Core"));
    ASSERT_TRUE(world.LoadSceneAsync("DevTools"));
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_NE(CompositionRoot::Current(), nullptr);
    auto& stages = CompositionRoot::Current()->container()->Resolve<Scripts::Stages::IStagesService>();
    stages.StartCurrentStage();
    Frame();
    auto* config = db->Get<Scripts::Ball::BallConfig>("BallRoll");
    ASSERT_NE(config, nullptr);
    // The speed is in units per second, so one frame covers a sixtieth of it. Reading it from the
    // asset keeps the check independent of the value in the data.
    EXPECT_NEAR(Roll(), config->zSpeed / 60.0f, 1e-4f);

    PlayerPrefs::SetInt("DevToolsEnabled", 1);
    Frame(KeyCode::F1);
    Frame();  // the list builds on its first frame
    GameObject* inspector = world.Find("ScriptableInspector");
    ASSERT_NE(inspector, nullptr);
    ASSERT_TRUE(inspector->GetComponent<Scripts::UI::Window>()->IsOpened());
    auto* row = Row("BallRoll", "zSpeed");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->gameObject().activeInHierarchy());
    row->field->ActivateInputField();
    // One backspace per frame. The loop ends only when the field is empty, so it relies on the
    // focus given above; shorter numbers on the way may already change the speed.
    while (!row->field->text.empty())
        Frame(KeyCode::Backspace);
    Frame(0, "30");
    EXPECT_EQ(config->zSpeed, 30.0f);  // written into the loaded asset the service holds
    // 30 units per second over 1/60 s is 0.5 units, measured in the very next frame without
    // reloading anything.
    EXPECT_NEAR(Roll(), 30.0f / 60.0f, 1e-4f);
    Frame(0, "x");  // "30x": not a number, the speed stays
    EXPECT_NEAR(Roll(), 30.0f / 60.0f, 1e-4f);
}

}  // namespace
