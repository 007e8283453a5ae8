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

// The novice model measures stages from fresh starts: each run boots the game anew on its stage,
// and a stage's tally does not depend on which stages were measured with it, so that the curve
// tool can share the catalogue out between processes.
TEST(QaBot, NoviceRunsMeasureEachStageFromAFreshStartTheSameInAnyRange) {
    TempDir dir;
    const auto both = RunGame(dir, {"--autoplay", "--player", "novice", "--runs", "2", "--stages", "2",
                                    "--seed", "3", "--frames", "40000"});
    ASSERT_EQ(both.exitCode, 0) << both.output;
    const auto lineOf = [](const std::string& output, int id) {
        const std::string head = "qabot runs id=" + std::to_string(id) + " ";
        const auto at = output.find(head);
        return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
    };
    const std::string first = lineOf(both.output, 0);
    const std::string second = lineOf(both.output, 1);
    EXPECT_NE(first.find("name=Stage01 player=novice runs=2 "), std::string::npos) << both.output;
    EXPECT_NE(second.find("name=Stage02 player=novice runs=2 "), std::string::npos) << both.output;
    EXPECT_NE(both.output.find("qabot runs summary player=novice stages=2 runs=2 seed=3"), std::string::npos);
    // No per-play lines: the tally is the output.
    EXPECT_EQ(both.output.find("qabot stage "), std::string::npos) << both.output;
    // Every run booted afresh: the boot scene once per run at least, and the stored progress of a
    // won run never carried into the next (each run of the second stage spawns stage 1 first).
    int boots = 0;
    for (const auto& line : both.Events("sceneLoaded"))
        boots += line["name"] == "Boot" ? 1 : 0;
    EXPECT_GE(boots, 4);
    const auto spawned = both.Events("stageSpawned");
    ASSERT_FALSE(spawned.empty());
    EXPECT_EQ(spawned.front()["id"], 0);
    EXPECT_EQ(spawned.back()["id"], 1);

    TempDir alone;
    const auto single = RunGame(alone, {"--autoplay", "--player", "novice", "--runs", "2", "--stages", "1",
                                        "--seed", "3", "--pref-int", "CurrentStage=1", "--frames", "40000"});
    ASSERT_EQ(single.exitCode, 0) << single.output;
    EXPECT_EQ(lineOf(single.output, 1), second);
}
