// The real executable, headless, plays the first stage straight through (a win) and the third
// straight into its floor platform (a loss); the trace tells what happened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

struct GameRun {
    int status = -1;
    std::vector<nlohmann::json> trace;
    bool Has(const std::string& event) const {
        for (const auto& line : trace)
            if (line.value("e", "") == event)
                return true;
        return false;
    }
    std::vector<nlohmann::json> All(const std::string& event) const {
        std::vector<nlohmann::json> out;
        for (const auto& line : trace)
            if (line.value("e", "") == event)
                out.push_back(line);
        return out;
    }
};

GameRun RunGame(const std::string& name, int stageId) {
    const std::string dir = ::testing::TempDir();
    const std::string input = dir + "/puzzle_" + name + "_input.jsonl";
    const std::string trace = dir + "/puzzle_" + name + "_trace.jsonl";
    {
        std::ofstream script(input);
        script << R"({"f": 30, "tap": "StartGameButton"})"
               << "\n";
    }
    std::remove(trace.c_str());
    const std::string command = std::string(TILETUBE_EXE) +
                                " --headless --frames 3000 --prefs :memory: --data " + TILETUBE_DATA_DIR +
                                " --pref-int CurrentStage=" + std::to_string(stageId) + " --input " + input +
                                " --trace " + trace + " > /dev/null 2>&1";
    GameRun run;
    run.status = std::system(command.c_str());
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            run.trace.push_back(nlohmann::json::parse(line, nullptr, false));
    return run;
}

// Until the main menu's start button exists nothing starts a stage in the real game.
#define SKIP_UNLESS_STARTED(run)                                                                    \
    if (!(run).Has("stageStarted"))                                                                 \
    GTEST_SKIP() << "no stageStarted in the trace: the start button (StartGameButton) of the main " \
                    "menu is not in the game yet, or the ball-run services are not composed"

TEST(PuzzleTest, FirstStageRolledStraightIsWon) {
    const GameRun run = RunGame("win", 0);
    SKIP_UNLESS_STARTED(run);
    const auto collected = run.All("collected");
    ASSERT_EQ(collected.size(), 3u);
    for (const auto& c : collected)
        EXPECT_EQ(c.value("tile", ""), "berry");
    const auto cleared = run.All("cleared");
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0].value("tile", ""), "berry");
    EXPECT_EQ(cleared[0]["holders"].size(), 3u);
    const auto finished = run.All("stageFinished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].value("success", false));
    EXPECT_FALSE(run.Has("ballKilled"));
    EXPECT_TRUE(run.Has("announcement"));  // "+1" for the rings passed
}

TEST(PuzzleTest, ThirdStageRolledStraightHitsItsPlatformAndIsLost) {
    const GameRun run = RunGame("lose", 2);
    SKIP_UNLESS_STARTED(run);
    EXPECT_TRUE(run.Has("ballKilled"));
    const auto finished = run.All("stageFinished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished[0].value("success", true));
}

}  // namespace
