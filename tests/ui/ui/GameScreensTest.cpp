/*
 * Checks how the game screens, stage labels, progress bar and animations react to the stage flow,
 * to language changes and to game time. The tests build components in the fixture's world, drive
 * them with stage events, clicks or frames, and read back window state, text, width, scale or
 * angle. The services go into the container before anything is built, because the injector takes
 * them from there. Stage ids count from zero, while the labels count from one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "localisation/translation/TranslationService.h"
#include "platform/ui/Text.h"
#include "shared/ui/Window.h"
#include "tests/ui/FakeStagesService.h"
#include "tests/ui/UiScreensFixture.h"
#include "ui/ui/ContinueButton.h"
#include "ui/ui/CurrentStageLabel.h"
#include "ui/ui/GameplayWindow.h"
#include "ui/ui/HideUIElementUntilStage.h"
#include "ui/ui/MainMenuWindow.h"
#include "ui/ui/NextStageLabel.h"
#include "ui/ui/NextStageLabelBackground.h"
#include "ui/ui/RotateUIView.h"
#include "ui/ui/StageFinishedWindow.h"
#include "ui/ui/StageProgressBar.h"
#include "ui/ui/StageResultLabel.h"
#include "ui/ui/StartGameButton.h"
#include "ui/uianimations/UIAnimationSwing.h"

namespace Scripts::UiTest {
namespace {

using UI::Window;

class GameScreensTest : public UiScreensFixture {
protected:
    void SetUp() override {
        UiScreensFixture::SetUp();
        // The first row names the languages and each later row holds a code with its texts in the
        // same column order, so WIN reads "Well done" in en-us and "Gut gemacht" in de-de.
        translationConfig.translationCSV.text =
            "KEY;en-us;de-de\nLEVEL;Level;Stufe\nWIN;Well done;Gut gemacht\nLOSE;Try again;Nochmal";
        translation.Construct(translationConfig);
        container.RegisterInstance<Translation::ITranslationService>(&translation);
        container.RegisterInstance<Stages::IStagesService>(&stages);
    }

    template <class Screen>
    Window* MakeScreen(const std::string& name) {
        Engine::GameObject* o = Make(name);
        world.BeginBuild(*o);
        auto* window = o->AddComponent<Window>();
        o->AddComponent<Screen>();
        world.EndBuild(*o);
        return window;
    }
    template <class Label>
    Engine::Text* MakeLabel(bool addPrefix, const std::string& prefixCode) {
        Engine::GameObject* o = Make("Label");
        world.BeginBuild(*o);
        auto* text = o->AddComponent<Engine::Text>();
        text->text = "authored";
        auto* label = o->AddComponent<Label>();
        // Set before EndBuild, because the current stage label already shows its prefixed number
        // when the build ends, with no event raised.
        label->addPrefix = addPrefix;
        label->prefixTranslationCode = prefixCode;
        world.EndBuild(*o);
        return text;
    }

    // These members are destroyed before the base fixture's world, so the base TearDown has to
    // clear the world first, while the services its components use still exist.
    Translation::TranslationConfig translationConfig;
    Translation::TranslationService translation;
    FakeStagesService stages;
};

TEST_F(GameScreensTest, ScreensFollowTheStageCycle) {
    Window* menu = MakeScreen<UI::MainMenuWindow>("Menu");
    Window* hud = MakeScreen<UI::GameplayWindow>("Hud");
    Window* result = MakeScreen<UI::StageFinishedWindow>("Result");
    std::string log;
    Engine::Connections connections;
    // The log is cumulative and records opening and closing alike, so each check below pins the
    // order of the events and also that no other window reported a change.
    connections.Add(menu->Opened, [&] { log += "M+"; });
    connections.Add(menu->Closed, [&] { log += "M-"; });
    connections.Add(hud->Opened, [&] { log += "H+"; });
    connections.Add(hud->Closed, [&] { log += "H-"; });
    connections.Add(result->Opened, [&] { log += "R+"; });
    connections.Add(result->Closed, [&] { log += "R-"; });

    stages.Spawn(0);
    EXPECT_EQ(log, "M+R-");
    stages.started.Raise(0);
    EXPECT_EQ(log, "M+R-M-H+");
    stages.finished.Raise(0, false);  // a loss opens the result screen too
    EXPECT_EQ(log, "M+R-M-H+H-R+");
    EXPECT_TRUE(result->IsOpened());
    EXPECT_FALSE(menu->IsOpened());
}

TEST_F(GameScreensTest, StartButtonStartsTheStage) {
    Engine::Button* button = MakeButton("Start", nullptr);
    button->gameObject().AddComponent<UI::StartGameButton>();
    Tap();
    EXPECT_EQ(stages.calls, (std::vector<std::string>{"start"}));
}

TEST_F(GameScreensTest, ContinueIgnoresClicksForOneGameSecondAfterTheResultOpens) {
    Window* result = MakeScreen<UI::StageFinishedWindow>("Result");
    Engine::Button* button = MakeButton("Continue", &result->gameObject());
    button->gameObject().AddComponent<UI::ContinueButton>();
    Frames(90);  // the guard from creation has run out
    stages.finished.Raise(0, true);
    // 50 frames are 50/60 s, about 0.83 s, still inside the one second guard that the opening
    // restarted.
    Frames(50);
    button->onClick.Raise();
    EXPECT_TRUE(stages.calls.empty());
    // Frozen game time holds the guard.
    world.SetTimeScale(0.0f);
    Frames(60);
    button->onClick.Raise();
    EXPECT_TRUE(stages.calls.empty());
    world.SetTimeScale(1.0f);
    // With the 50 frames before the freeze this makes 61, about 1.02 s of game time and just past
    // the guard; the 60 frozen frames count for nothing.
    Frames(11);
    button->onClick.Raise();
    EXPECT_EQ(stages.calls, (std::vector<std::string>{"spawn"}));
}

TEST_F(GameScreensTest, StageLabelsShowOneBasedNumbersWithTheirPrefix) {
    struct Case {
        int stageId;
        bool addPrefix;
        const char* prefixCode;
        const char* current;
        const char* next;
    };
    const Case cases[] = {
        {0, true, "", "Level 1", "Level 2"},
        {9, false, "", "10", "11"},
        {4, true, "LEVEL", "Level 5", "Level 6"},
        {4, true, "MISSING", "MISSING 5", "MISSING 6"},
    };
    for (const Case& c : cases) {
        // The id is set without raising a spawn, so the current stage label has to read it when
        // built. With id 4 it shows 4 + 1 = 5 and the next label 4 + 2 = 6. A code that has no
        // translation, such as MISSING, is shown as it is.
        stages.currentStageId = c.stageId;
        Engine::Text* current = MakeLabel<UI::CurrentStageLabel>(c.addPrefix, c.prefixCode);
        Engine::Text* next = MakeLabel<UI::NextStageLabel>(c.addPrefix, c.prefixCode);
        EXPECT_EQ(current->text, c.current);
        EXPECT_EQ(next->text, "authored");  // until play begins
        stages.started.Raise(c.stageId);
        EXPECT_EQ(next->text, c.next);
        world.Destroy(&current->gameObject());
        world.Destroy(&next->gameObject());
        Frames(1);
    }
}

TEST_F(GameScreensTest, StageLabelsFollowSpawnsAndLanguageChanges) {
    Engine::Text* current = MakeLabel<UI::CurrentStageLabel>(true, "LEVEL");
    Engine::Text* next = MakeLabel<UI::NextStageLabel>(true, "LEVEL");
    stages.Spawn(6);
    stages.started.Raise(6);
    EXPECT_EQ(current->text, "Level 7");
    // No stage event follows the switch, so the labels have to rewrite themselves on the language
    // change alone, keeping the numbers 7 and 8 that come from stage id 6.
    translation.ChangeLanguageToNext();
    EXPECT_EQ(current->text, "Stufe 7");
    EXPECT_EQ(next->text, "Stufe 8");
}

TEST_F(GameScreensTest, ResultLabelShowsTheOutcomeText) {
    Engine::GameObject* o = Make("Result");
    world.BeginBuild(*o);
    auto* text = o->AddComponent<Engine::Text>();
    auto* label = o->AddComponent<UI::StageResultLabel>();
    label->successTranslationCode = "WIN";
    label->failureTranslationCode = "LOSE";
    world.EndBuild(*o);
    stages.finished.Raise(2, true);
    EXPECT_EQ(text->text, "Well done");
    stages.finished.Raise(2, false);
    EXPECT_EQ(text->text, "Try again");
    translation.ChangeLanguageToNext();  // not followed until the next finish
    EXPECT_EQ(text->text, "Try again");
}

TEST_F(GameScreensTest, ProgressBarSnapsToZeroThenEasesTowardsItsTarget) {
    Engine::GameObject* o = Make("Bar");
    world.BeginBuild(*o);
    auto* rect = o->AddComponent<Engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
    rect->sizeDelta = {300.0f, 40.0f};
    auto* bar = o->AddComponent<UI::StageProgressBar>();
    bar->minWidth = 100.0f;
    bar->maxWidth = 500.0f;
    world.EndBuild(*o);

    stages.progress.Raise(0.0f);
    // Zero progress sets the width to 0 at once, but the target is minWidth, so the bar then grows
    // from nothing towards 100.
    EXPECT_FLOAT_EQ(bar->Width(), 0.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta->y, 40.0f);
    Frames(1);
    // One frame covers 5/60 of the remaining distance: 100 * 5/60 is about 8.33.
    EXPECT_NEAR(bar->Width(), 100.0f * (5.0f / 60.0f), 1e-3f);
    Frames(120);
    EXPECT_NEAR(bar->Width(), 100.0f, 0.1f);
    // The new target is 100 + 0.5 * (500 - 100) = 300. The width has to hold at 100 through the
    // frozen frames, which shows that this progress does not snap and that the easing uses game
    // time.
    stages.progress.Raise(0.5f);
    world.SetTimeScale(0.0f);
    Frames(10);
    EXPECT_NEAR(bar->Width(), 100.0f, 0.1f);
    world.SetTimeScale(1.0f);
    Frames(120);
    EXPECT_NEAR(bar->Width(), 300.0f, 0.5f);
}

TEST_F(GameScreensTest, NextStageBackgroundLightsOnlyAtFullProgress) {
    Engine::GameObject* o = Make("Backdrop");
    world.BeginBuild(*o);
    auto* image = o->AddComponent<Engine::Image>();
    o->AddComponent<UI::NextStageLabelBackground>();
    world.EndBuild(*o);
    // The threshold is 1 itself: 0.999 leaves the image off and 1.5 still lights it. The 0 after a
    // full bar checks that the image goes off again.
    for (auto [progress, shown] : {std::pair{0.999f, false}, {1.0f, true}, {0.0f, false}, {1.5f, true}}) {
        stages.progress.Raise(progress);
        EXPECT_EQ(image->enabled(), shown) << progress;
    }
}

TEST_F(GameScreensTest, ElementsHideUntilTheirStage) {
    struct Case {
        int showOnLevel;
        int stageId;
        bool visible;
    };
    // The element shows once the stage id reaches showOnLevel: level 2 hides it on stages 0 and 1
    // and shows it on 2, and level 3 still shows it on 7. Zero and negative levels show it from
    // the first stage.
    for (const Case c :
         {Case{0, 0, true}, {-1, 0, true}, {2, 0, false}, {2, 1, false}, {2, 2, true}, {3, 7, true}}) {
        // Back to stage 0 before the build, so an element for level 2 starts hidden and the spawn
        // has to reveal it.
        stages.currentStageId = 0;
        Engine::GameObject* o = Make("Locked");
        world.BeginBuild(*o);
        o->AddComponent<UI::HideUIElementUntilStage>()->showOnLevel = c.showOnLevel;
        world.EndBuild(*o);
        stages.Spawn(c.stageId);
        EXPECT_FLOAT_EQ(o->transform().localScale().x, c.visible ? 1.0f : 0.0f)
            << c.showOnLevel << " " << c.stageId;
        world.Destroy(o);
        Frames(1);
    }
    // Applied at creation too, from the current stage.
    stages.currentStageId = 1;
    Engine::GameObject* o = Make("Locked");
    world.BeginBuild(*o);
    o->AddComponent<UI::HideUIElementUntilStage>()->showOnLevel = 2;
    world.EndBuild(*o);
    EXPECT_FLOAT_EQ(o->transform().localScale().y, 0.0f);
}

TEST_F(GameScreensTest, RotationAndSwingRunOnGameTime) {
    Engine::GameObject* spinner = Make("Spinner");
    spinner->AddComponent<UI::RotateUIView>();
    Engine::GameObject* swing = Make("Swing");
    auto* anim = swing->AddComponent<UIAnimations::UIAnimationSwing>();
    anim->swingMagnitude = 10.0f;
    anim->swingFrequency = 2.0f;
    Frames(30);  // half a second
    // 60 degrees in half a second means a default speed of 120 degrees per second.
    EXPECT_NEAR(spinner->transform().localEulerAngles().z, 60.0f, 0.5f);
    // The swing angle is swingMagnitude * sin(time * swingFrequency), with the sine taken in
    // radians and the result in degrees: 10 * sin(1) is about 8.41.
    const float expected = 10.0f * std::sin(0.5f * 2.0f);
    EXPECT_NEAR(swing->transform().localEulerAngles().z, expected, 0.5f);
    world.SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(spinner->transform().localEulerAngles().z, 60.0f, 0.5f);
    EXPECT_NEAR(swing->transform().localEulerAngles().z, expected, 0.5f);
}

}  // namespace
}  // namespace Scripts::UiTest
