/*
 * Runs the score service and the announcements in a composed puzzle world and checks what passing
 * a ring leads to. The fixture builds a stage, records the service's events, then places the ball
 * and the camera by hand and steps frames so that the service sees rings passed. The score, the
 * event count and the recorded labels are then compared. The last two tests leave the fixture
 * aside and drive the announcements service directly, with a spawner on a canvas, to check where
 * labels land and when they are reused.
 */
#include "ball_run/score/ScoreService.h"

#include <gtest/gtest.h>

#include "ball_run/announcements/AnnouncementsSpawner.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/puzzle/support/PuzzleWorld.h"

using namespace Scripts;
using PuzzleTest::PuzzleWorld;

namespace {

// The arguments of one announcement, copied because the event hands them over as references and
// the checks run after the frame.
struct Announced {
    std::string text;
    Engine::Color color;
    Engine::Vector2 position;
};

// Each test calls Compose itself instead of having it run in a set-up step, so a test that needs
// another show distance can build its world its own way.
class ScoreFixture : public ::testing::Test {
protected:
    // The stage and the show distance are set before the world is composed, and the services are
    // fetched after it. The distance of 1000 is far beyond the rings, the first of which stand at
    // 20 and 40, so they are visible early; a ring that has not been shown is not counted.
    void Compose(int rings = 3) {
        Stages::StageConfig& stage = w.AddStage();
        for (int i = 0; i < rings; ++i)
            stage.rings.push_back({std::vector<bool>{true, false, true}, 0.0f, nullptr, 10});
        w.platformConfig.showDistance = 1000.0f;
        w.RegisterCore();
        w.BindPuzzle();
        w.Compose();
        score = &w.Get<Score::IScoreService>();
        connections.Add(score->OnPassedRing(), [this] { ++passed; });
        connections.Add(w.Get<Announcements::IAnnouncementsService>().OnAnnouncement(),
                        [this](const std::string& t, const Engine::Color& c, const Engine::Vector2& p) {
                            shown.push_back({t, c, p});
                        });
        w.Step(20);  // spawned, every ring shown
    }
    // Puts the ball at depth z on the camera's axis, so it projects to the screen centre.
    void BallAt(float z) {
        // The ball and the camera move together, with the camera 10 behind. Moving the ball alone
        // would change its projected point and with it the expected label position.
        w.ball->MoveTo({0.0f, 0.0f, z});
        w.camera->GetCameraView().cameraObject->transform().SetPosition({0.0f, 0.0f, z - 10.0f});
    }
    const Platform::RingMap& Rings() { return w.Get<Platform::IPlatformService>().RingsToData(); }
    PuzzleWorld w;
    Score::IScoreService* score = nullptr;
    int passed = 0;
    std::vector<Announced> shown;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

TEST_F(ScoreFixture, TwoRingsInOneFrameGiveOnePlusOneAtTheProjectedBall) {
    Compose();
    BallAt(40.0f);  // rings at 20 and 40 (exactly at the ball) are passed together
    w.Step();
    EXPECT_EQ(score->Score(), 2);
    // The event is raised once for the frame, not once per ring, which is why the score is 2 while
    // the label still says +1.
    EXPECT_EQ(passed, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "+1");
    // The ball projects to the centre (0.5, 0.5), so the label sits 0.025 to the right of it and
    // 0.125 from it in y.
    EXPECT_NEAR(shown[0].position.x, 0.525f, 1e-4f);
    EXPECT_NEAR(shown[0].position.y, 0.625f, 1e-4f);
    EXPECT_FLOAT_EQ(shown[0].color.r, 0.4f);
    EXPECT_FLOAT_EQ(shown[0].color.a, 0.8f);
    w.Step(40);  // the shrink of 0.5 s
    // Of the two rings passed in that frame, the one at 40 (index 1) shrinks to nothing, while the
    // one at 20 (index 0) keeps more than half its scale.
    for (const auto* p : Rings()[1].data.platforms)
        EXPECT_NEAR(p->transformCached->localScale().x, 0.0f, 1e-4f);
    for (const auto* p : Rings()[0].data.platforms)
        EXPECT_GT(p->transformCached->localScale().x, 0.5f);
    EXPECT_EQ(passed, 1);  // the count did not grow again
}

TEST_F(ScoreFixture, ThemeTintsTheLabelAndSpawnResetsTheCount) {
    Compose();
    // Changed after composing, so the check holds only if the colour is read when the label is
    // announced. Red 0.5 gives 0.2 and alpha 0.5 gives 0.4, which are factors of 0.4 and 0.8.
    w.theme.uiColor = {0.5f, 1.0f, 1.0f, 0.5f};
    BallAt(25.0f);
    w.Step();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0].color.r, 0.2f);
    EXPECT_FLOAT_EQ(shown[0].color.a, 0.4f);
    // The ball goes back before the spawn; left at 25 it would already be past the new stage's
    // first ring.
    BallAt(0.0f);
    w.Stages().SpawnCurrentStage();
    EXPECT_EQ(score->Score(), 0);
    w.Step(30);
    EXPECT_EQ(shown.size(), 1u);  // nothing for the old stage's rings
}

// The ring stands at 20. With the ball at 21 it is 1 behind, short of the 5 needed to show it, so
// the score stays 0. At 26 it is 6 behind, so it shows and is counted then.
TEST_F(ScoreFixture, ARingPassedBeforeItShowedCountsOnceVisible) {
    Stages::StageConfig& stage = w.AddStage();
    stage.rings.push_back({std::vector<bool>{true}, 0.0f, nullptr, 10});
    w.platformConfig.showDistance = -5.0f;  // shows only once the ball is 5 past it
    w.RegisterCore();
    w.BindPuzzle();
    w.Compose();
    score = &w.Get<Score::IScoreService>();
    w.Step();
    BallAt(21.0f);
    w.Step(5);
    EXPECT_EQ(score->Score(), 0);
    BallAt(26.0f);
    w.Step(30);
    EXPECT_EQ(score->Score(), 1);
}

TEST(AnnouncementsTest, LabelsNeedARegisteredSpawnerAndLandAtTheirScreenPoint) {
    PuzzleWorld w;
    w.AddStage().rings.push_back({});
    w.RegisterCore();
    w.BindPuzzle();
    w.Compose();
    auto& service = w.Get<Announcements::IAnnouncementsService>();
    service.Show("lost");  // nobody to spawn it
    Engine::GameObject* canvas = w.world.CreateObject("Announcements");
    canvas->AddComponent<Announcements::AnnouncementsSpawner>();
    service.Show("+1", Engine::Color{1, 0, 0, 1}, Engine::Vector2{0.25f, 0.75f});
    service.Show("hi");
    auto labels = canvas->GetComponentsInChildren<Announcements::AnnouncementLabel>();
    // Three calls to Show give two labels: the one made before the spawner existed is dropped, not
    // kept for later.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->Label()->GetText(), "+1");
    EXPECT_FLOAT_EQ(labels[0]->Label()->color.g, 0.0f);
    auto* rect = labels[0]->GetComponent<Engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchorMin->x, 0.25f);
    EXPECT_FLOAT_EQ(rect->anchorMax->y, 0.75f);
    EXPECT_EQ(labels[1]->Label()->GetText(), "hi");
    // Without a position given, the label lands in the middle of the screen.
    EXPECT_FLOAT_EQ(labels[1]->GetComponent<Engine::RectTransform>()->anchorMin->x, 0.5f);
    w.Step(60);  // the template's own life runs out
    // The labels are hidden rather than destroyed, and this search without an argument passes over
    // hidden ones.
    EXPECT_TRUE(canvas->GetComponentsInChildren<Announcements::AnnouncementLabel>().empty());
}

TEST(AnnouncementsTest, AnEndedLabelIsShownAgainWholeInsteadOfANewOne) {
    PuzzleWorld w;
    w.AddStage().rings.push_back({});
    w.RegisterCore();
    w.BindPuzzle();
    w.Compose();
    auto& service = w.Get<Announcements::IAnnouncementsService>();
    Engine::GameObject* canvas = w.world.CreateObject("Announcements");
    canvas->AddComponent<Announcements::AnnouncementsSpawner>();
    service.Show("+1");
    auto first = canvas->GetComponentsInChildren<Announcements::AnnouncementLabel>();
    ASSERT_EQ(first.size(), 1u);
    Announcements::AnnouncementLabel* label = first[0];
    // Taken before any frame has run, so these are the values of a fresh label that its second
    // showing is measured against.
    const Engine::Vector3 start = label->transform().localPosition();
    const float startAlpha = label->Label()->GetAlpha();
    w.Step(60);  // risen, faded and hidden
    ASSERT_TRUE(label->IsFree());
    ASSERT_LT(label->Label()->GetAlpha(), startAlpha);

    service.Show("+2", Engine::Color{0, 1, 0, 1}, Engine::Vector2{0.25f, 0.75f});
    // The argument includes hidden labels. Had a new one been made, the old one would be found
    // beside it and the count would be 2.
    auto shown = canvas->GetComponentsInChildren<Announcements::AnnouncementLabel>(true);
    ASSERT_EQ(shown.size(), 1u) << "a new label was made while one was free";
    EXPECT_EQ(shown[0], label);
    EXPECT_FALSE(label->IsFree());
    EXPECT_EQ(label->Label()->GetText(), "+2");
    EXPECT_FLOAT_EQ(label->Label()->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(label->transform().localPosition().y, start.y);
    EXPECT_FLOAT_EQ(label->GetComponent<Engine::RectTransform>()->anchorMin->x, 0.25f);
    // Its new life rises and fades again from the start, then hides it.
    w.Step(20);
    // 20 frames in, the label is part of the way through its rise and fade; the 60 frames after
    // that outlast the rest of its life.
    EXPECT_GT(label->transform().localPosition().y, start.y);
    EXPECT_LT(label->Label()->GetAlpha(), 1.0f);
    EXPECT_GT(label->Label()->GetAlpha(), 0.0f);
    w.Step(60);
    EXPECT_TRUE(label->IsFree());

    // Two at once: the second is a new label, since the first is still showing.
    service.Show("a");
    // No frame runs between the two calls, so the label taken by the first is still in use.
    service.Show("b");
    EXPECT_EQ(canvas->GetComponentsInChildren<Announcements::AnnouncementLabel>().size(), 2u);
}

}  // namespace
