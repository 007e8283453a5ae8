#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

constexpr const char* kWidget = "PopUps/UnlockablesShopWindow/Panel/TrailsTab/ItemGrid/UnlockableWidget";

const nlohmann::json* Snapshot(const E2E::RunResult& run, const std::string& name) {
    for (const auto& line : run.trace)
        if (line.value("e", "") == "snapshot" && line.value("name", "") == name)
            return &line;
    return nullptr;
}

// The drawn rectangles at exactly this path, in sibling order.
std::vector<nlohmann::json> RectsAt(const nlohmann::json& snapshot, const std::string& path) {
    std::vector<nlohmann::json> rects;
    for (const auto& object : snapshot["objects"])
        if (object["path"] == path)
            rects.push_back(object["rect"]);
    return rects;
}

bool Within(const nlohmann::json& inner, const nlohmann::json& outer) {
    return inner[0] >= outer[0] && inner[1] >= outer[1] &&
           inner[0].get<double>() + inner[2].get<double>() <=
               outer[0].get<double>() + outer[2].get<double>() &&
           inner[1].get<double>() + inner[3].get<double>() <= outer[1].get<double>() + outer[3].get<double>();
}

}  // namespace

// A tap on a locked trail wiggles it and says what it will cost (the sky trail, third in the grid,
// after the flame at 300: 450); a purchase pops the bought trail in with a flash.
TEST(Progression, ALockedTrailSaysItsPriceWhenTappedAndABoughtOnePopsIn) {
    TempDir dir;
    const std::string open =
        "{\"f\": 30, \"tap\": \"ShopOpenButton\"}\n{\"f\": 70, \"snapshot\": \"rest\"}\n";
    const auto probe = RunGame(dir, {"--frames", "72", "--input", dir.Write("probe.jsonl", open)});
    ASSERT_EQ(probe.exitCode, 0) << probe.output;
    const nlohmann::json* rest = Snapshot(probe, "rest");
    ASSERT_NE(rest, nullptr);
    const std::vector<nlohmann::json> widgets = RectsAt(*rest, kWidget);
    ASSERT_EQ(widgets.size(), 9u);
    EXPECT_TRUE(RectsAt(*rest, std::string(kWidget) + "/PriceTag").empty());
    const int x = static_cast<int>(widgets[2][0].get<double>() + widgets[2][2].get<double>() / 2);
    const int y = static_cast<int>(widgets[2][1].get<double>() + widgets[2][3].get<double>() / 2);

    const std::string at = "\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y);
    const std::string input = open + "{\"f\": 80, \"pointer\": \"down\", " + at + "}\n" +
                              "{\"f\": 81, \"pointer\": \"up\", " + at + "}\n" +
                              "{\"f\": 84, \"snapshot\": \"w84\"}\n{\"f\": 87, \"snapshot\": \"w87\"}\n"
                              "{\"f\": 90, \"snapshot\": \"w90\"}\n{\"f\": 93, \"snapshot\": \"tapped\"}\n"
                              "{\"f\": 100, \"tap\": \"PurchaseButton\"}\n"
                              "{\"f\": 103, \"snapshot\": \"bought\"}\n"
                              "{\"f\": 160, \"snapshot\": \"settled\"}\n"
                              "{\"f\": 260, \"snapshot\": \"later\"}\n";
    const auto run = RunGame(dir, {"--frames", "262", "--input", dir.Write("input.jsonl", input),
                                   "--pref-int", "Gold_Amount=1500"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The locked tap selected nothing; the trail turned and its price tag came up over it.
    EXPECT_EQ(Writes(run, "None_Selected"), (std::vector<nlohmann::json>{"flame"}));
    double widest = 0.0;  // a turned square's bounds are wider than the square
    for (const char* name : {"w84", "w87", "w90", "tapped"}) {
        const nlohmann::json* swing = Snapshot(run, name);
        ASSERT_NE(swing, nullptr);
        const std::vector<nlohmann::json> rects = RectsAt(*swing, kWidget);
        ASSERT_EQ(rects.size(), 9u);
        widest = std::max(widest, rects[2][2].get<double>());
        EXPECT_EQ(rects[1], widgets[1]) << "its neighbour moved too";
    }
    EXPECT_GT(widest, widgets[2][2].get<double>() + 10.0) << "the trail did not wiggle";
    const nlohmann::json* tapped = Snapshot(run, "tapped");
    const std::vector<nlohmann::json> turned = RectsAt(*tapped, kWidget);
    std::string price;
    for (const auto& label : (*tapped)["labels"])
        if (label["path"] == std::string(kWidget) + "/PriceTag/Price") {
            price = label["text"];
            EXPECT_TRUE(Within(label["rect"], turned[2])) << label.dump();
        }
    EXPECT_EQ(price, "450");

    // The purchase (the flame, second in the grid): it starts small under a bright flash ...
    const nlohmann::json* bought = Snapshot(run, "bought");
    ASSERT_NE(bought, nullptr);
    const std::vector<nlohmann::json> popping = RectsAt(*bought, kWidget);
    ASSERT_EQ(popping.size(), 9u);
    EXPECT_LT(popping[1][2].get<double>(), widgets[1][2].get<double>() - 20.0);
    bool flash = false;
    for (const auto& object : (*bought)["objects"])
        if (object["path"] == std::string(kWidget) + "/RevealFlash") {
            flash = true;
            EXPECT_GT(object["alpha"].get<double>(), 0.5);
            EXPECT_TRUE(Within(object["rect"], popping[1]) || Within(popping[1], object["rect"]));
        }
    EXPECT_TRUE(flash) << "no flash on the bought trail";
    // ... and settles at its place, the flash gone; the price tag leaves after its time.
    const nlohmann::json* settled = Snapshot(run, "settled");
    ASSERT_NE(settled, nullptr);
    EXPECT_EQ(RectsAt(*settled, kWidget), widgets);
    EXPECT_TRUE(RectsAt(*settled, std::string(kWidget) + "/RevealFlash").empty());
    const nlohmann::json* later = Snapshot(run, "later");
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(RectsAt(*later, std::string(kWidget) + "/PriceTag").empty());
}
