/*
 * Puts a hint with a nested image inside a window, with a stub in place of the score service, and
 * checks that opening the window brings both images to full alpha, that the ring event fades them
 * out and that destroying the hint ends its subscription.
 */
#include "ball_run/score/BallTutorialView.h"

#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "shared/ui/Window.h"

using namespace Engine;

namespace {

class FakeScore final : public Scripts::Score::IScoreService {
public:
    int Score() const override { return 0; }
    EventView<> OnPassedRing() override { return passed; }
    // Public so that the test can raise it in place of a ball passing a ring and can count its
    // handlers.
    Event<> passed;
};

}  // namespace

TEST(BallTutorialView, ShownWhenItsWindowOpensAndFadedAtTheFirstRingPassed) {
    World world;
    FakeScore score;
    GameObject* windowObject = world.CreateObject("Window");
    world.BeginBuild(*windowObject);
    windowObject->AddComponent<CanvasGroup>();
    auto* window = windowObject->AddComponent<Scripts::UI::Window>();
    GameObject* hint = world.CreateObject("Hint", &windowObject->transform());
    auto* image = hint->AddComponent<Image>();
    auto* inner = world.CreateObject("Inner", &hint->transform())->AddComponent<Image>();
    auto* view = hint->AddComponent<Scripts::Score::BallTutorialView>();
    view->Construct(score);
    world.EndBuild(*windowObject);
    // Both alphas start below 1, so the checks after Open pass only if the view restores them.
    image->SetAlpha(0.2f);
    inner->SetColor(Color(1, 0, 0, 0.3f));

    window->Open();
    EXPECT_FLOAT_EQ(image->GetAlpha(), 1.0f);
    EXPECT_EQ(inner->GetColor(), Color(1, 0, 0, 1));  // colour kept, alpha restored

    score.passed.Raise();
    // 40 frames at 60 per second are about 0.67 s.
    for (int i = 0; i < 40; ++i)
        world.Step(1.0f / 60.0f);  // the 0.5 s fade is over
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(inner->GetAlpha(), 0.0f);

    world.Destroy(hint);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(score.passed.HandlerCount(), 0u);  // unsubscribed when destroyed
    window->Open();                              // and no longer called
    world.Clear();
}
