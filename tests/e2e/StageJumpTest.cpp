// --stage N: a run that starts at stage N and leaves the player's stored progress as it was.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "TraceRun.h"

namespace {

using E2E::RunRaw;
using E2E::RunResult;
using E2E::TempDir;

// Runs headless with the trace in dir and the player's own settings under dir/home (no --prefs
// unless args name one).
RunResult RunAsPlayer(const TempDir& dir, const std::vector<std::string>& args) {
    setenv("XDG_DATA_HOME", dir.File("home").c_str(), 1);
    std::vector<std::string> all = {"--headless", "--trace", dir.File("trace.jsonl"), "--frames", "5"};
    all.insert(all.end(), args.begin(), args.end());
    RunResult result = RunRaw(all);
    unsetenv("XDG_DATA_HOME");
    std::istringstream lines(E2E::ReadText(dir.File("trace.jsonl")));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            result.trace.push_back(nlohmann::json::parse(line, nullptr, false));
    return result;
}

int SpawnedId(const RunResult& run) {
    const nlohmann::json* spawned = run.Find("stageSpawned");
    return spawned ? spawned->value("id", -1) : -1;
}

TEST(StageJump, PlaysOnACopyOfThePlayersSettings) {
    TempDir dir;
    // The player is on stage 6 with some gold.
    RunResult player = RunAsPlayer(dir, {"--pref-int", "CurrentStage=5", "--pref-int", "Gold_Amount=40"});
    ASSERT_EQ(player.exitCode, 0) << player.output.substr(0, 2000);

    const RunResult jump = RunAsPlayer(dir, {"--stage", "3"});
    ASSERT_EQ(jump.exitCode, 0) << jump.output.substr(0, 2000);
    EXPECT_EQ(SpawnedId(jump), 2);
    const nlohmann::json& copy = jump.trace.back()["prefs"];
    EXPECT_EQ(copy.value("CurrentStage", -1), 2);
    EXPECT_EQ(copy.value("Gold_Amount", -1), 40) << "the run did not start from the player's settings";

    const RunResult after = RunAsPlayer(dir, {});
    EXPECT_EQ(SpawnedId(after), 5) << "the jump changed the player's stored stage";
    EXPECT_EQ(after.trace.back()["prefs"].value("Gold_Amount", -1), 40);
}

TEST(StageJump, WritesTheStageIntoANamedSettingsFile) {
    TempDir dir;
    const std::string prefs = dir.File("designer.sqlite");
    ASSERT_EQ(RunAsPlayer(dir, {"--prefs", prefs, "--stage", "4"}).exitCode, 0);
    const RunResult again = RunAsPlayer(dir, {"--prefs", prefs});
    EXPECT_EQ(SpawnedId(again), 3);
}

// The inspector's jump: F1 opens it, a stage number is typed and the button pressed; the stage is
// spawned and shown, and nothing written after the jump (a switch flipped in the inspector) reaches
// the settings file the run was started on.
TEST(StageJump, TheInspectorJumpsOnACopyOfTheSettings) {
    TempDir dir;
    const std::string prefs = dir.File("player.sqlite");
    ASSERT_EQ(RunAsPlayer(
                  dir, {"--prefs", prefs, "--pref-int", "CurrentStage=5", "--pref-int", "DevToolsEnabled=1"})
                  .exitCode,
              0);
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 20, \"key\": 282}\n"
                                        "{\"f\": 40, \"tap\": \"StageNumber\"}\n"
                                        "{\"f\": 43, \"text\": \"3\"}\n"
                                        "{\"f\": 46, \"tap\": \"StageJumpButton\"}\n"
                                        "{\"f\": 70, \"snapshot\": \"jumped\"}\n"
                                        "{\"f\": 80, \"key\": 282}\n"
                                        "{\"f\": 100, \"tap\": \"HudToggle\"}\n");
    const RunResult run = RunAsPlayer(dir, {"--prefs", prefs, "--input", input, "--frames", "130"});
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    const int jumped = run.IndexOf("stageSpawned", "id", 2);
    ASSERT_GE(jumped, 0) << "no spawn of the third stage";
    const nlohmann::json* snapshot = nullptr;
    for (const auto& line : run.trace)
        if (line.value("e", "") == "snapshot")
            snapshot = &line;
    ASSERT_NE(snapshot, nullptr);
    bool shown = false;
    for (const auto& label : (*snapshot)["labels"])
        shown = shown || label.value("text", "") == "Level 3";
    EXPECT_TRUE(shown) << "the jumped-to stage's number is not on screen";
    // The switch was flipped on the copy...
    EXPECT_EQ(run.trace.back()["prefs"].value("HUD_Hidden", 0), 1) << run.output.substr(0, 2000);
    // ...and the file still holds what it held before the jump.
    const RunResult after = RunAsPlayer(dir, {"--prefs", prefs});
    EXPECT_EQ(SpawnedId(after), 5);
    EXPECT_EQ(after.trace.back()["prefs"].value("HUD_Hidden", 0), 0);
}

TEST(StageJump, RefusesANumberThatIsNoStage) {
    for (const char* bad : {"0", "-2", "x", ""}) {
        SCOPED_TRACE(bad);
        const RunResult run = RunRaw({"--headless", "--prefs", ":memory:", "--frames", "1", "--stage", bad});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find("--stage expects a stage number from 1"), std::string::npos) << run.output;
    }
}

}  // namespace
