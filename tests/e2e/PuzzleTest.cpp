// The real executable, headless, plays the first stage straight through (a win) and the third
// straight into its floor platform (a loss); the trace tells what happened.
#include <gtest/gtest.h>

#include <string>

#include "TraceRun.h"

namespace {

E2E::RunResult PlayStage(const E2E::TempDir& dir, int stageId) {
    const std::string input = dir.Write("input.jsonl", "{\"f\": 30, \"tap\": \"StartGameButton\"}\n");
    return E2E::RunGame(
        dir, {"--frames", "3000", "--pref-int", "CurrentStage=" + std::to_string(stageId), "--input", input});
}

TEST(PuzzleTest, FirstStageRolledStraightIsWon) {
    E2E::TempDir dir;
    const auto run = PlayStage(dir, 0);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_GE(run.IndexOf("stageStarted"), 0);
    const auto collected = run.Events("collected");
    ASSERT_EQ(collected.size(), 3u);
    for (const auto& c : collected)
        EXPECT_EQ(c.value("tile", ""), "berry");
    const auto cleared = run.Events("cleared");
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0].value("tile", ""), "berry");
    EXPECT_EQ(cleared[0]["holders"].size(), 3u);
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
