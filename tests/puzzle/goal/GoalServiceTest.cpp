/*
 * Checks the goal counters: every collected tile lowers the goals of its kind, and the widgets
 * that show them live in a registered GoalMenu panel. Tests compose a stage with three goals,
 * announce pickups directly and compare the shown counts as one string.
 */
#include "puzzle/goal/GoalService.h"

#include <gtest/gtest.h>

#include "tests/puzzle/support/PuzzleWorld.h"

using namespace Scripts;
using PuzzleTest::PuzzleWorld;

namespace {

class GoalFixture : public ::testing::Test {
protected:
    void Compose() {
        Stages::StageConfig& stage = w.AddStage();
        stage.rings.push_back({});
        w.Kind("A").material = &materialA;
        materialA.color = {0.1f, 0.2f, 0.3f, 1.0f};
        // Two goals share kind A on purpose, to show that one tile counts for both.
        stage.goals = {{5, &w.Kind("A")}, {2, &w.Kind("A")}, {1, &w.Kind("B")}};
        w.announcedCollecting = true;
        w.RegisterCore();
        w.BindPuzzle();
        w.Compose();
        goals = &w.Get<Goal::IGoalService>();
    }
    // Makes a loose tile outside the rings and announces it as collected, so no ball movement or
    // reach is involved.
    void Collect(const std::string& id) {
        Tile::TileView* tile = w.tilesConfig.prefab.Instantiate({0, 0, 0}, Engine::Quaternion::Identity());
        tile->Initialize(w.tilesConfig, w.Kind(id));
        w.AnnounceCollected(*tile);
    }
    std::string Shown() {
        std::string out;
        for (const auto& g : goals->Goals())
            out += (out.empty() ? "" : " ") + g->countText->GetText();
        return out;
    }
    PuzzleWorld w;
    Engine::Material materialA;
    Goal::IGoalService* goals = nullptr;
};

TEST_F(GoalFixture, GoalsCountDownTheirKindAndStopAtZero) {
    Compose();
    w.world.CreateObject("GoalPanel")->AddComponent<Goal::GoalMenu>();
    w.Step();  // spawn, and the panel's first frame
    ASSERT_EQ(goals->Goals().size(), 3u);
    EXPECT_EQ(Shown(), "5 2 1");
    EXPECT_FLOAT_EQ(goals->Goals()[0]->tileImage->color.b, 0.3f);
    // Each A lowers both A goals by one. The second reaches 0 after two tiles and stays there
    // while the first goes on, and the sixth tile changes nothing.
    const char* expected[] = {"4 1 1", "3 0 1", "2 0 1", "1 0 1", "0 0 1", "0 0 1"};
    for (const char* e : expected) {
        Collect("A");
        EXPECT_EQ(Shown(), e);
    }
    Collect("C");  // no goal of that kind
    EXPECT_EQ(Shown(), "0 0 1");
    Collect("B");
    EXPECT_EQ(Shown(), "0 0 0");
}

// The panel may arrive after the spawn: goals then appear on the next frame with full counts,
// without another spawn.
TEST_F(GoalFixture, WithoutAPanelNothingIsShownUntilOneRegisters) {
    Compose();
    w.Step(2);
    EXPECT_TRUE(goals->Goals().empty());
    Collect("A");
    auto* panel = w.world.CreateObject("GoalPanel")->AddComponent<Goal::GoalMenu>();
    w.Step();
    EXPECT_EQ(Shown(), "5 2 1");  // collections before the panel were not counted
    EXPECT_EQ(goals->Goals()[0]->transform().parent(), panel->transformCached);
    // A new spawn rebuilds the widgets in the panel.
    Collect("A");
    w.Stages().SpawnCurrentStage();
    w.Step();
    EXPECT_EQ(Shown(), "5 2 1");
    // Three children and not six, so the widgets of the earlier spawn are gone from the panel.
    EXPECT_EQ(panel->transform().childCount(), 3);
}

}  // namespace
