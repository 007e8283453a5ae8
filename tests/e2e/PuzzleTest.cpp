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

// On a desktop the arrow keys steer: the right arrow held half a second rolls the ball a quarter
// turn round, onto the right wall, where the first stage's gap is. It is held once the countdown
// after the hint card has run (the card ends on frame 121, play goes on at 181).
TEST(PuzzleTest, FirstStageSteeredByTheRightArrowOntoTheRightWallIsWon) {
    E2E::TempDir dir;
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 30, \"tap\": \"StartGameButton\"}\n"
                                        "{\"f\": 120, \"pointer\": \"down\", \"x\": 540, \"y\": 570}\n"
                                        "{\"f\": 121, \"pointer\": \"up\", \"x\": 540, \"y\": 570}\n"
                                        "{\"f\": 190, \"key\": 275, \"hold\": \"down\"}\n"
                                        "{\"f\": 220, \"key\": 275, \"hold\": \"up\"}\n"
                                        "{\"f\": 225, \"snapshot\": \"turned\"}\n");
    const auto run = E2E::RunGame(dir, {"--frames", "600", "--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto snapshots = run.Events("snapshot");
    ASSERT_EQ(snapshots.size(), 1u);
    bool seen = false;
    for (const auto& object : snapshots[0]["objects"]) {
        if (object.value("path", "") != "Ball/Sphere")
            continue;
        seen = true;
        const auto& rect = object["rect"];
        const float centreX = rect[0].get<float>() + rect[2].get<float>() / 2.0f;
        const float centreY = rect[1].get<float>() + rect[3].get<float>() / 2.0f;
        EXPECT_GT(centreX, 1080.0f * 0.7f) << "the ball is not on the right wall";
        EXPECT_GT(centreY, 1920.0f * 0.35f) << "the ball is still low in the tube";
    }
    EXPECT_TRUE(seen) << "no ball in the snapshot";
    EXPECT_EQ(run.IndexOf("ballKilled"), -1);
    const auto finished = run.Events("stageFinished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].value("success", false));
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
