#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TraceRun.h"

using E2E::RunGame;
using E2E::TempDir;

namespace {

// Values written to one setting, in the order the trace shows them.
std::vector<nlohmann::json> Writes(const E2E::RunResult& run, const std::string& key) {
    std::vector<nlohmann::json> out;
    for (const auto& line : run.Events("pref"))
        if (line["key"] == key)
            out.push_back(line["value"]);
    return out;
}

std::string Label(const E2E::RunResult& run, const std::string& path) {
    for (const auto& label : run.trace.back()["labels"])
        if (label["path"] == path)
            return label["text"];
    return "<no label " + path + ">";
}

}  // namespace

TEST(Progression, ShopBuysTheNextTrailWithTappedButtonsAndStoresIt) {
    TempDir dir;
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 30, \"tap\": \"ShopOpenButton\"}\n"
                                        "{\"f\": 60, \"tap\": \"PurchaseButton\"}\n"
                                        "{\"f\": 90, \"tap\": \"PurchaseButton\"}\n"  // 450 with 400: refused
                                        "{\"f\": 120, \"tap\": \"UnlockableWidget\"}\n");
    const auto run = RunGame(dir, {"--frames", "150", "--input", input, "--pref-int", "Gold_Amount=700"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_GE(run.IndexOf("window", "path", "PopUps/UnlockablesShopWindow"), 0) << "the shop never opened";

    // One purchase: the first trail after the default, at the first price (300 in the shipped shop).
    EXPECT_EQ(Writes(run, "Gold_Amount"), (std::vector<nlohmann::json>{700, 400}));
    EXPECT_EQ(Writes(run, "UnlockedItems"), (std::vector<nlohmann::json>{";classic;flame;"}));
    // Bought items are selected; the first widget of the grid (the default) is selected again by its tap.
    EXPECT_EQ(Writes(run, "None_Selected"), (std::vector<nlohmann::json>{"flame", "classic"}));
    const auto& prefs = run.trace.back()["prefs"];
    EXPECT_EQ(prefs["Gold_Amount"], 400);
    EXPECT_EQ(prefs["UnlockedItems"], ";classic;flame;");
    EXPECT_EQ(Label(run, "PopUps/UnlockablesShopWindow/Panel/TrailsTab/PurchaseButton/CostLabel"), "450");
    EXPECT_EQ(Label(run, "UI/MainMenuWindow/MainMenuGold/Amount"), "400");
    EXPECT_EQ(Label(run, "PopUps/UnlockablesShopWindow/Panel/ShopGold/Amount"), "400");
}

TEST(Progression, BoughtItemsSurviveARestart) {
    TempDir dir;
    const std::string prefs = dir.File("prefs.sqlite");
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 30, \"tap\": \"ShopOpenButton\"}\n"
                                        "{\"f\": 60, \"tap\": \"PurchaseButton\"}\n");
    ASSERT_EQ(
        RunGame(dir, {"--frames", "80", "--input", input, "--pref-int", "Gold_Amount=5000"}, prefs).exitCode,
        0);
    // The second run buys again: the next item of the unlock order at the next price.
    const auto second = RunGame(dir, {"--frames", "80", "--input", input}, prefs);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(Writes(second, "Gold_Amount"), (std::vector<nlohmann::json>{4250}));  // 5000 - 300 - 450
    EXPECT_EQ(Writes(second, "UnlockedItems"), (std::vector<nlohmann::json>{";classic;flame;sky;"}));
}

TEST(Progression, WonStagePaysGoldShownOnTheResultScreen) {
    TempDir dir;
    // The first shipped stage is won by steering through its gap; it has no tiles.
    const std::string input = dir.Write("input.jsonl", E2E::WinFirstStageInput(30));
    const auto run = RunGame(dir, {"--frames", "3000", "--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int finished = run.IndexOf("stageFinished", "success", true);
    ASSERT_GE(finished, 0) << "no stage was won";
    const auto gold = Writes(run, "Gold_Amount");
    ASSERT_FALSE(gold.empty());
    EXPECT_EQ(gold.front(), 100);  // stageSuccessGold on a fresh install
    EXPECT_EQ(Label(run, "UI/StageFinishedWindow/Panel/RewardsArea/EarnedGold/Amount"), "+100");
}

TEST(Progression, EveryStageTheBotWinsPaysItsGold) {
    TempDir dir;
    // The bot steers and taps the hints away. Shipped Gold.json: 100 a win, and in play 2 a tile
    // and 5 a cleared group, paid with the finish.
    const auto run = RunGame(dir, {"--frames", "6000", "--autoplay", "--stages", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto finished = run.Events("stageFinished");
    ASSERT_EQ(finished.size(), 2u);
    std::vector<nlohmann::json> expected;
    int gold = 0;
    int inPlay = 0;
    for (const auto& line : run.trace) {
        if (line["e"] == "stageStarted")
            inPlay = 0;
        else if (line["e"] == "collected")
            inPlay += 2;
        else if (line["e"] == "cleared")
            inPlay += 5;
        else if (line["e"] == "stageFinished" && line["success"] == true)
            expected.push_back(gold += 100 + inPlay);
    }
    ASSERT_EQ(expected.size(), 2u) << "a stage was lost";
    EXPECT_GT(gold, 200) << "the second stage's tiles paid nothing";
    EXPECT_EQ(Writes(run, "Gold_Amount"), expected);
    EXPECT_EQ(run.trace.back()["prefs"]["Gold_Amount"], gold);
}
