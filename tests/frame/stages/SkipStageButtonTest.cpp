/*
 * Checks when the skip button shows itself, by raising finish events on a fake stage service and
 * reading the canvas group's state after each one. The button compares the finished stage with the
 * id it remembers, so each case needs a fresh button.
 */
#include "frame/stages/SkipStageButton.h"

#include <gtest/gtest.h>

#include "tests/ui/FakeStagesService.h"
#include "tests/ui/UiScreensFixture.h"

namespace Scripts::UiTest {
namespace {

class SkipStageButtonTest : public UiScreensFixture {
protected:
    void SetUp() override {
        UiScreensFixture::SetUp();
        container.RegisterInstance<Stages::IStagesService>(&stages);
        MakeSkipButton();
    }
    // A fresh button: its remembered stage id starts again at 0.
    void MakeSkipButton() {
        if (button) {
            world.Destroy(&button->gameObject());
            Frames(1);
        }
        button = MakeButton("Skip", nullptr);
        group = button->gameObject().AddComponent<Engine::CanvasGroup>();
        group->alpha = 0.0f;
        button->gameObject().AddComponent<Stages::SkipStageButton>();
    }
    bool Shown() const {
        // Alpha, interactable and blocksRaycasts must change together; a faded button that still
        // took taps would fail here.
        EXPECT_EQ(group->interactable, group->GetAlpha() == 1.0f);
        EXPECT_EQ(group->blocksRaycasts, group->GetAlpha() == 1.0f);
        return group->GetAlpha() == 1.0f;
    }

    FakeStagesService stages;
    Engine::Button* button = nullptr;
    Engine::CanvasGroup* group = nullptr;
};

struct Finish {
    int stageId;
    bool success;
    bool shownAfter;
};

TEST_F(SkipStageButtonTest, ShowsFromTheSecondLossInARowOfTheSameStage) {
    // In the second case 4 differs from the initial 0, then equals the remembered 4, then 5
    // differs again: hidden, shown, hidden. The last case shows that a win is remembered too.
    const struct {
        const char* name;
        std::vector<Finish> finishes;
    } cases[] = {
        {"lose 4 twice, then win it", {{4, false, false}, {4, false, true}, {4, true, false}}},
        {"lose 4 twice, skip, lose 5", {{4, false, false}, {4, false, true}, {5, false, false}}},
        {"first loss of stage 0", {{0, false, true}}},
        {"win 3, then lose 3", {{3, true, false}, {3, false, true}}},
    };
    for (const auto& c : cases) {
        MakeSkipButton();
        for (const Finish& f : c.finishes) {
            stages.finished.Raise(f.stageId, f.success);
            EXPECT_EQ(Shown(), f.shownAfter) << c.name << ": stage " << f.stageId;
        }
    }
}

TEST_F(SkipStageButtonTest, ClickSkipsTheCurrentStage) {
    // One loss is enough here, because stage 0 equals the fresh button's remembered id.
    stages.finished.Raise(0, false);
    Tap();
    EXPECT_EQ(stages.calls, (std::vector<std::string>{"skip"}));
}

}  // namespace
}  // namespace Scripts::UiTest
