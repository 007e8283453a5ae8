#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TraceRun.h"

namespace {

using E2E::RunGame;
using E2E::RunResult;
using E2E::TempDir;
using nlohmann::json;

// Lines of event e on frame f.
std::vector<json> On(const RunResult& run, const std::string& e, int f) {
    std::vector<json> out;
    for (const json& line : run.Events(e))
        if (line["f"] == f)
            out.push_back(line);
    return out;
}

std::string Label(const RunResult& run, const std::string& path) {
    if (run.trace.empty() || run.trace.back()["e"] != "exit")
        return "";
    for (const auto& label : run.trace.back()["labels"])
        if (label["path"] == path)
            return label["text"].get<std::string>();
    return "";
}

TEST(PublisherUi, SettingsTogglesSwitchMusicAndHapticsAndStoreThem) {
    TempDir dir;
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 60, \"tap\": \"SettingsOpenButton\"}\n"
                                        "{\"f\": 120, \"tap\": \"MusicEnabledToggle\"}\n"
                                        "{\"f\": 150, \"tap\": \"ToggleHapticsButton\"}\n"
                                        "{\"f\": 180, \"tap\": \"SfxEnabledToggle\"}\n");
    const auto run = RunGame(dir, {"--frames", "220", "--input", input, "--haptics-supported"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_GE(run.IndexOf("window", "path", "PopUps/SettingsWindow"), 0);

    // Music off: muted, not stopped, and stored.
    const auto muted = On(run, "mute", 121);
    ASSERT_EQ(muted.size(), 1u);
    EXPECT_EQ(muted[0]["source"], "music");
    EXPECT_EQ(muted[0]["muted"], true);
    const auto musicPref = On(run, "pref", 121);
    ASSERT_EQ(musicPref.size(), 1u);
    EXPECT_EQ(musicPref[0]["key"], "MusicEnabled");
    EXPECT_EQ(musicPref[0]["value"], 0);

    // Every button press buzzes while haptics are on; the haptics toggle's own press still does, the
    // next press no longer.
    EXPECT_EQ(On(run, "haptic", 61).size(), 1u);
    EXPECT_EQ(On(run, "haptic", 121).size(), 1u);
    EXPECT_EQ(On(run, "haptic", 151).size(), 1u);
    EXPECT_TRUE(On(run, "haptic", 181).empty());
    bool hapticsStored = false;
    for (const json& p : On(run, "pref", 151))
        hapticsStored = hapticsStored || (p["key"] == "HapticsEnabled" && p["value"] == 0);
    EXPECT_TRUE(hapticsStored);

    const json& prefs = run.trace.back()["prefs"];
    EXPECT_EQ(prefs["MusicEnabled"], 0);
    EXPECT_EQ(prefs["HapticsEnabled"], 0);
    EXPECT_EQ(prefs["SfxEnabled"], 0);
    // The shipped flags, as the remote step settled them, under the shipped version.
    EXPECT_EQ(Label(run, "PopUps/SettingsWindow/Panel/VersionLabel"), "v.1.0.0 - 1.1");
}

TEST(PublisherUi, AFinishedStageShowsTheTestAdvertWhichHoldsBackTheContinueTap) {
    TempDir dir;
    // A returning player: the first session's advert-free start (pacing) is behind them.
    const std::vector<std::string> returning = {"--pref-int", "Quor_InterstitialGraceOver=1"};
    const std::string start = dir.Write("start.jsonl", E2E::WinFirstStageInput(60));
    std::vector<std::string> args = {"--frames", "1500", "--input", start};
    args.insert(args.end(), returning.begin(), returning.end());
    const auto first = RunGame(dir, args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const json* finished = first.Find("stageFinished");
    ASSERT_NE(finished, nullptr) << "the shipped first stage did not end within the run";
    const int f = (*finished)["f"].get<int>();
    const auto inter = first.Events("interstitial");
    ASSERT_EQ(inter.size(), 1u);
    EXPECT_EQ(inter[0]["location"], "Inter_StageFinished");
    EXPECT_EQ(inter[0]["f"], f);

    // The result screen offers the rewarded video twice (button and group), loaded by then.
    int offers = 0;
    for (const json& a : first.Events("analytics"))
        if (a["name"] == "rvLocation" && a["f"] == f) {
            ++offers;
            EXPECT_EQ(a["params"]["rvType"], "MultiplyGold");
            EXPECT_EQ(a["params"]["rvAvailable"], true);
        }
    EXPECT_EQ(offers, 2);

    // Same run again (headless runs repeat), now tapping continue under the 2 s advert, then in the
    // result screen's first second after it (the advert holds game time, so the guard starts when
    // the screen is seen), then after that.
    const std::string taps =
        dir.Write("taps.jsonl", E2E::WinFirstStageInput(60) + "{\"f\": " + std::to_string(f + 20) +
                                    ", \"tap\": \"ContinueButton\"}\n{\"f\": " + std::to_string(f + 150) +
                                    ", \"tap\": \"ContinueButton\"}\n{\"f\": " + std::to_string(f + 190) +
                                    ", \"tap\": \"ContinueButton\"}\n");
    args = {"--frames", std::to_string(f + 230), "--input", taps};
    args.insert(args.end(), returning.begin(), returning.end());
    const auto second = RunGame(dir, args);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto spawns = second.Events("stageSpawned");
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[1]["f"], f + 191);  // the first tap landed on the advert, the second in the guard
    EXPECT_EQ(spawns[1]["id"], 1);
}

}  // namespace

TEST(PublisherUi, ANewPlayersFirstStagesAskForAnAdvertButTheSdkShowsNone) {
    TempDir dir;
    // The game still asks at the finish; the shipped pacing of the SDK declines in a first session,
    // so the first continue tap after the result screen's guard goes straight on.
    const std::string start = dir.Write("start.jsonl", E2E::WinFirstStageInput(60));
    const auto first = RunGame(dir, {"--frames", "1200", "--input", start});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const json* finished = first.Find("stageFinished");
    ASSERT_NE(finished, nullptr);
    const int f = (*finished)["f"].get<int>();
    const auto inter = first.Events("interstitial");
    ASSERT_EQ(inter.size(), 1u);
    EXPECT_EQ(inter[0]["f"], f);
    EXPECT_GE(first.IndexOf("log", "text", "Quor: no interstitial at Inter_StageFinished yet (pacing)"), 0);

    const std::string taps =
        dir.Write("taps.jsonl", E2E::WinFirstStageInput(60) + "{\"f\": " + std::to_string(f + 80) +
                                    ", \"tap\": \"ContinueButton\"}\n");
    const auto second = RunGame(dir, {"--frames", std::to_string(f + 120), "--input", taps});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto spawns = second.Events("stageSpawned");
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[1]["f"], f + 81);
    EXPECT_EQ(spawns[1]["id"], 1);
}
