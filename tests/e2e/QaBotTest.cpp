#include <gtest/gtest.h>

#include <string>

#include "TraceRun.h"

using E2E::RunGame;
using E2E::TempDir;

namespace {

int Wins(const E2E::RunResult& run) {
    int wins = 0;
    for (const auto& line : run.Events("stageFinished"))
        wins += line["success"] == true ? 1 : 0;
    return wins;
}

}  // namespace

TEST(QaBot, PlaysTheFirstStagesThroughTheMenusAndStopsAfterTheAskedCount) {
    TempDir dir;
    const std::string prefs = dir.File("prefs.sqlite");
    const auto run = RunGame(dir, {"--autoplay", "--stages", "3", "--frames", "20000"}, prefs);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto finished = run.Events("stageFinished");
    ASSERT_EQ(finished.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(finished[i]["id"], i);
    EXPECT_GE(Wins(run), 2);
    // Each stage was started from the menu and the result screen was left by its button.
    EXPECT_EQ(run.Events("stageStarted").size(), 3u);
    EXPECT_EQ(run.Events("stageSpawned").size(), 3u);
    ASSERT_FALSE(run.trace.empty());
    const auto& exit = run.trace.back();
    ASSERT_EQ(exit["e"], "exit");
    // Ended by the count, long before the frame limit.
    EXPECT_LT(exit["f"].get<int>(), 20000);
    EXPECT_EQ(exit["prefs"]["CurrentStage"], Wins(run));
    // One printed line per finished stage, in order, and the summary.
    for (int i = 0; i < 3; ++i) {
        const std::string head = "qabot stage id=" + std::to_string(i) + " name=Stage0" +
                                 std::to_string(i + 1) +
                                 " result=" + (finished[i]["success"] == true ? "won" : "lost");
        EXPECT_NE(run.output.find(head), std::string::npos) << head << "\n" << run.output;
    }
    EXPECT_NE(run.output.find("qabot summary stages=3 won=" + std::to_string(Wins(run))), std::string::npos)
        << run.output;
    // The second stage has three tiles, which the bot picks up and clears.
    EXPECT_NE(run.output.find("name=Stage02 result=won seconds="), std::string::npos);
    EXPECT_NE(run.output.find("tiles=3 groups=1 fullest=3/7"), std::string::npos) << run.output;

    // The progress is stored: the next run goes on from there.
    const auto next = RunGame(dir, {"--autoplay", "--stages", "1", "--frames", "20000"}, prefs);
    ASSERT_EQ(next.exitCode, 0) << next.output;
    const auto spawned = next.Events("stageSpawned");
    ASSERT_FALSE(spawned.empty());
    EXPECT_EQ(spawned.front()["id"], Wins(run));
    EXPECT_EQ(next.Events("stageFinished").size(), 1u);
}

TEST(QaBot, WithoutAStageCountPlaysUntilTheFrameLimit) {
    TempDir dir;
    const auto run = RunGame(dir, {"--autoplay", "--frames", "1200"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(run.Events("stageFinished").size(), 1u);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back()["e"], "exit");
    EXPECT_EQ(run.trace.back()["f"], 1199);
}

TEST(QaBot, RefusesAScriptAsWell) {
    TempDir dir;
    const std::string input = dir.Write("input.jsonl", "{\"f\": 30, \"tap\": \"StartGameButton\"}\n");
    const auto run = RunGame(dir, {"--autoplay", "--input", input, "--frames", "60"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--autoplay and --input cannot be combined"), std::string::npos) << run.output;
}
