#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TraceRun.h"

using E2E::RunGame;
using E2E::RunRaw;
using E2E::TempDir;

TEST(Boot, LoadsCoreThenSpawnsTheSavedStageAFrameLater) {
    TempDir dir;
    const auto run = RunGame(dir, {"--frames", "10", "--pref-int", "CurrentStage=3"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int core = run.IndexOf("sceneLoaded", "name", "Core");
    const int spawn = run.IndexOf("stageSpawned");
    ASSERT_GE(core, 0);
    ASSERT_GT(spawn, core);
    EXPECT_EQ(run.trace[spawn]["id"], 3);
    EXPECT_EQ(run.trace[spawn]["f"].get<int>(), run.trace[core]["f"].get<int>() + 1);
    EXPECT_GE(run.IndexOf("sceneUnloaded", "name", "Boot"), 0);
    // The last line lists every setting, and the written one is there.
    ASSERT_FALSE(run.trace.empty());
    const auto& exit = run.trace.back();
    EXPECT_EQ(exit["e"], "exit");
    EXPECT_EQ(exit["prefs"]["CurrentStage"], 3);
    // Every line carries frame and time.
    for (const auto& line : run.trace) {
        EXPECT_TRUE(line.contains("f") && line.contains("t") && line.contains("e")) << line.dump();
    }
}

TEST(Boot, SettingsSurviveBetweenRuns) {
    TempDir dir;
    const std::string prefs = dir.File("prefs.sqlite");
    ASSERT_EQ(RunGame(dir, {"--frames", "3", "--pref-int", "CurrentStage=7"}, prefs).exitCode, 0);
    const auto second = RunGame(dir, {"--frames", "10"}, prefs);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ASSERT_GE(second.IndexOf("stageSpawned"), 0);
    EXPECT_EQ(second.trace[second.IndexOf("stageSpawned")]["id"], 7);
}

TEST(CommandLine, BadArgumentsAndDataExitWithStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--frames", "many"}, "--frames expects"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"--screen", "10by20"}, "--screen expects"},
        {{"--pref-int", "Gold=abc"}, "expects an integer"},
        {{"--seconds", "nan"}, "tiletube: --seconds expects a number of seconds\n"},
        {{"--prefs", ""}, "tiletube: --prefs expects a path (or :memory:)\n"},
        {{"--pref-str", "LANG"}, "tiletube: --pref-str expects KEY=VALUE\n"},
        {{"--trace", ""}, "tiletube: --trace expects a path\n"},
        {{"--input", ""}, "tiletube: --input expects a path\n"},
        {{"--stages", "3"}, "tiletube: --stages only works with --autoplay\n"},
        {{"--autoplay", "--stages", "-2"}, "tiletube: --stages expects a count\n"},
        {{"--seed", "x"}, "tiletube: --seed expects an integer\n"},
        {{"--screenshot-frame", "-1"}, "tiletube: --screenshot-frame expects a frame number\n"},
        {{"--headless", "--language"}, "tiletube: --language needs a value\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const auto run = RunRaw(c.args);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // The usage follows the message, so the player sees what would have worked.
        EXPECT_NE(run.output.find("usage: tiletube [options]"), std::string::npos) << run.output;
    }
}

// --help (or -h) prints the usage and exits 0 before anything else is read, wherever it stands.
TEST(CommandLine, HelpPrintsTheUsageAndExitsZero) {
    const std::vector<std::vector<std::string>> cases = {
        {"--help"}, {"-h"}, {"--frames", "many", "--help"}, {"--bogus", "-h"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        const auto run = RunRaw(args);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.rfind("usage: tiletube [options]\n", 0), 0u) << run.output;
        EXPECT_EQ(run.output.find("tiletube: "), std::string::npos) << run.output;
        for (const char* option :
             {"--headless", "--frames", "--autoplay", "--check-data", "--haptics-supported"})
            EXPECT_NE(run.output.find(option), std::string::npos) << option;
    }
}

// Good values of the options a test run uses, all at once: the run ends with status 0 after exactly
// the frames asked for, and the settings written on the command line are in the last line.
TEST(CommandLine, GoodValuesRunTheGame) {
    TempDir dir;
    const auto run = RunGame(
        dir, {"--frames", "4", "--seconds", "60", "--seed", "11", "--screen", "720x1280", "--language", "de",
              "--haptics-supported", "--pref-int", "CurrentStage=2", "--pref-str", "LANG=fr-fr"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_FALSE(run.trace.empty());
    const auto& exit = run.trace.back();
    EXPECT_EQ(exit["e"], "exit");
    EXPECT_EQ(exit["f"], 3);  // frames count from 0
    EXPECT_EQ(exit["prefs"]["CurrentStage"], 2);
    EXPECT_EQ(exit["prefs"]["LANG"], "fr-fr");
}

// A trace that stops being written (here a device that is always full) is said once and fails the
// run, instead of ending with status 0 and a file that silently lacks its last lines.
TEST(CommandLine, ATraceThatCannotBeWrittenFailsTheRunAndSaysSo) {
    const auto run = RunRaw({"--headless", "--prefs", ":memory:", "--frames", "5", "--trace", "/dev/full"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const std::string message = "the trace file could not be written";
    const auto first = run.output.find(message);
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(message, first + 1), std::string::npos) << "said more than once";
}

TEST(CheckData, ShippedDataIsCleanAndABrokenCopyIsRefusedWithFileAndField) {
    const auto clean = RunRaw({"--check-data"});
    EXPECT_EQ(clean.exitCode, 0) << clean.output;

    TempDir dir;
    const std::string copy = dir.File("data");
    std::filesystem::copy(TILETUBE_DATA_DIR, copy, std::filesystem::copy_options::recursive);
    std::ofstream(copy + "/stages/Broken.json")
        << R"({ "$type": "StageConfig", "holdersCount": "seven", "theme": "Nowhere" })";
    const auto broken = RunRaw({"--check-data", "--data", copy});
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.output.find("stages/Broken.json: holdersCount: expected an integer"), std::string::npos)
        << broken.output;
    EXPECT_NE(broken.output.find("stages/Broken.json: theme: no config asset named \"Nowhere\""),
              std::string::npos)
        << broken.output;
    // The game itself refuses to start on the same data, before its first frame.
    TempDir traceDir;
    const auto run = RunGame(traceDir, {"--data", copy, "--frames", "5"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.IndexOf("sceneLoaded"), -1);
}
