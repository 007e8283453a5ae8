// The real executable, headless, plays the first stage straight into its wall and then steered
// through its gap (a loss, then a win), and the third straight into its floor platform (a loss);
// the trace tells what happened.
#include <gtest/gtest.h>

#include <string>

#include "TraceRun.h"

namespace {

// Stage id 2 announces a new tile kind when it is spawned: its window is pressed away first.
E2E::RunResult PlayStage(const E2E::TempDir& dir, int stageId) {
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 30, \"tap\": \"OkButton\"}\n"
                                        "{\"f\": 60, \"tap\": \"StartGameButton\"}\n");
    return E2E::RunGame(
        dir, {"--frames", "3000", "--pref-int", "CurrentStage=" + std::to_string(stageId), "--input", input});
}

TEST(PuzzleTest, FirstStageRolledStraightMeetsItsWallAndSteeredThroughTheGapIsWon) {
    {
        // Start, and press the steering hint away (its button sits low in the middle), then hands off.
        E2E::TempDir dir;
        const std::string input = dir.Write("input.jsonl",
                                            "{\"f\": 30, \"tap\": \"StartGameButton\"}\n"
                                            "{\"f\": 120, \"pointer\": \"down\", \"x\": 540, \"y\": 570}\n"
                                            "{\"f\": 121, \"pointer\": \"up\", \"x\": 540, \"y\": 570}\n");
        const auto run = E2E::RunGame(dir, {"--frames", "900", "--input", input});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_GE(run.IndexOf("stageStarted"), 0);
        EXPECT_GE(run.IndexOf("ballKilled"), 0) << "the first stage is won without steering";
        const auto finished = run.Events("stageFinished");
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_FALSE(finished[0].value("success", true));
    }
    E2E::TempDir dir;
    const std::string input = dir.Write("input.jsonl", E2E::WinFirstStageInput(30));
    const auto run = E2E::RunGame(dir, {"--frames", "900", "--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The steering hint showed and froze the game until it was pressed away.
    EXPECT_GE(run.IndexOf("window", "path", "PopUps/TutorialWindow"), 0);
    const auto finished = run.Events("stageFinished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].value("success", false));
    EXPECT_EQ(run.IndexOf("ballKilled"), -1);
    EXPECT_GE(run.IndexOf("announcement"), 0);  // "+1" for the rings passed
}

TEST(PuzzleTest, ThirdStageRolledStraightHitsItsPlatformAndIsLost) {
    E2E::TempDir dir;
    const auto run = PlayStage(dir, 2);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_GE(run.IndexOf("stageStarted"), 0);
    EXPECT_GE(run.IndexOf("ballKilled"), 0);
    const auto finished = run.Events("stageFinished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished[0].value("success", true));
}

}  // namespace
