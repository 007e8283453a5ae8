// Stage ends seen from the publisher's side: the analytics events and their parameters in the order
// sent, the stage-end interstitial, the gold paid and stored, and the analytics file the local SDK
// writes beside a settings database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TraceRun.h"

namespace {

using E2E::RunGame;
using E2E::RunResult;
using E2E::TempDir;
using nlohmann::ordered_json;

// Analytics lines of a file, with their keys in the order written (the trace reader sorts keys).
std::vector<ordered_json> AnalyticsLines(const std::string& path, bool fromTrace) {
    std::vector<ordered_json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        ordered_json j = ordered_json::parse(line, nullptr, false);
        if (!fromTrace || j.value("e", "") == "analytics")
            out.push_back(std::move(j));
    }
    return out;
}

// The mission events only: the result screen also reports its rewarded-video offers.
std::vector<ordered_json> Missions(const std::vector<ordered_json>& lines) {
    std::vector<ordered_json> out;
    for (const auto& l : lines)
        if (l["name"].get<std::string>().rfind("mission", 0) == 0)
            out.push_back(l);
    return out;
}

std::vector<nlohmann::json> Writes(const RunResult& run, const std::string& key) {
    std::vector<nlohmann::json> out;
    for (const auto& line : run.Events("pref"))
        if (line["key"] == key)
            out.push_back(line["value"]);
    return out;
}

std::string Label(const RunResult& run, const std::string& path) {
    for (const auto& label : run.trace.back()["labels"])
        if (label["path"] == path)
            return label["text"];
    return "<no label " + path + ">";
}

// The three stage parameters, in the order every event opens with.
void ExpectStageParams(const ordered_json& event, int shownStage) {
    const ordered_json& p = event["params"];
    ASSERT_GE(p.size(), 3u) << event.dump();
    auto it = p.begin();
    EXPECT_EQ(it.key(), "userLevel");
    EXPECT_EQ(it.value(), shownStage);
    ++it;
    EXPECT_EQ(it.key(), "missionType");
    EXPECT_EQ(it.value(), "Levels");
    ++it;
    EXPECT_EQ(it.key(), "missionID");
    EXPECT_EQ(it.value(), shownStage);
}

// A copy of a data folder whose SDK config asks for the analytics file (it is off in the shipped
// data), made once per folder.
const std::string& WithAnalyticsLog(const std::string& data) {
    static std::map<std::string, std::unique_ptr<TempDir>> copies;
    auto& copy = copies[data];
    if (!copy) {
        copy = std::make_unique<TempDir>();
        std::filesystem::copy(data, copy->File("data"), std::filesystem::copy_options::recursive);
        const std::string config = copy->File("data") + "/publisher/LocalSdkConfig.json";
        std::ifstream in(config);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text.replace(text.find("\"interstitialThrows\": false"), 27,
                     "\"interstitialThrows\": false, \"analyticsLog\": true");
        std::ofstream(config, std::ios::trunc) << text;
    }
    static std::map<std::string, std::string> paths;
    return paths[data] = copy->File("data");
}

// The file beside the database holds exactly the events the SDK received, in order, each for the
// analytics back end the game addresses.
void ExpectFileMatchesTrace(const TempDir& dir) {
    const auto sent = AnalyticsLines(dir.File("trace.jsonl"), true);
    const auto written = AnalyticsLines(dir.File("analytics.jsonl"), false);
    ASSERT_EQ(written.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(written[i]["name"], sent[i]["name"]);
        EXPECT_EQ(written[i]["params"].dump(), sent[i]["params"].dump());  // keys in the same order
        EXPECT_EQ(written[i]["targets"], 4);
    }
}

TEST(PublisherFlow, AFinishedStageReportsItsMissionRequestsTheAdvertAndPaysGold) {
    struct Case {
        int stageId;
        bool success;
        const char* finishEvent;
        int gold;
        int stageAfter;
    } cases[] = {
        {0, true, "missionCompleted", 100, 1},  // shipped stage 0 is won steering through its gap
        {2, false, "missionFailed", 20, 2},     // stage id 2 is lost rolling straight on, once its
                                                // new-tile window is pressed away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stageId));
        TempDir dir;
        const std::string input =
            dir.Write("input.jsonl", c.success ? E2E::WinFirstStageInput(30)
                                               : "{\"f\": 20, \"tap\": \"OkButton\"}\n"
                                                 "{\"f\": 30, \"tap\": \"StartGameButton\"}\n");
        const auto run =
            RunGame(dir,
                    {"--frames", "900", "--input", input, "--data", WithAnalyticsLog(TILETUBE_DATA_DIR),
                     "--pref-int", "CurrentStage=" + std::to_string(c.stageId)},
                    dir.File("prefs.sqlite"));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto finished = run.Events("stageFinished");
        ASSERT_EQ(finished.size(), 1u);
        ASSERT_EQ(finished[0]["success"], c.success);
        const int finishFrame = finished[0]["f"];

        const auto missions = Missions(AnalyticsLines(dir.File("trace.jsonl"), true));
        ASSERT_EQ(missions.size(), 2u);
        EXPECT_EQ(missions[0]["name"], "missionStarted");
        EXPECT_EQ(missions[0]["f"].get<int>(), run.Find("stageStarted")->at("f").get<int>());
        EXPECT_EQ(missions[1]["name"], c.finishEvent);
        EXPECT_EQ(missions[1]["f"], finishFrame);
        for (const auto& m : missions) {
            ExpectStageParams(m, c.stageId + 1);
            EXPECT_EQ(m["params"].size(), 3u);
        }

        const auto adverts = run.Events("interstitial");
        ASSERT_EQ(adverts.size(), 1u);
        EXPECT_EQ(adverts[0]["location"], "Inter_StageFinished");
        EXPECT_EQ(adverts[0]["f"], finishFrame);

        EXPECT_EQ(Writes(run, "Gold_Amount"), (std::vector<nlohmann::json>{c.gold}));
        const auto& prefs = run.trace.back()["prefs"];
        EXPECT_EQ(prefs["Gold_Amount"], c.gold);
        EXPECT_EQ(prefs["CurrentStage"], c.stageAfter);
        EXPECT_EQ(Label(run, "UI/StageFinishedWindow/Panel/RewardsArea/EarnedGold/Amount"),
                  "+" + std::to_string(c.gold));

        ExpectFileMatchesTrace(dir);
    }
}

TEST(PublisherFlow, SkippingAfterTwoLossesReportsACompletedMissionWithoutAdvertOrGold) {
    TempDir dir;
    // The check stage with a platform on the floor is lost soon after its start and finishes 1.2 s
    // after the crash; continue ignores taps for its first second.
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 30, \"tap\": \"StartGameButton\"}\n"
                                        "{\"f\": 380, \"tap\": \"ContinueButton\"}\n"
                                        "{\"f\": 420, \"tap\": \"StartGameButton\"}\n"
                                        "{\"f\": 760, \"tap\": \"SkipStageButton\"}\n");
    const auto run =
        RunGame(dir,
                {"--frames", "800", "--input", input, "--data", WithAnalyticsLog(E2E::CheckStagesDataDir()),
                 "--pref-int", "CurrentStage=" + std::to_string(E2E::kFloorPlatform)},
                dir.File("prefs.sqlite"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.Events("stageFinished").size(), 2u);
    const nlohmann::json* skipped = run.Find("stageSkipped");
    ASSERT_NE(skipped, nullptr) << "the skip button was not there after two losses";
    EXPECT_EQ((*skipped)["id"], E2E::kFloorPlatform);

    const auto missions = Missions(AnalyticsLines(dir.File("trace.jsonl"), true));
    std::vector<std::string> names;
    names.reserve(missions.size());
    for (const auto& m : missions)
        names.push_back(m["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"missionStarted", "missionFailed", "missionStarted",
                                               "missionFailed", "missionCompleted"}));
    ASSERT_FALSE(missions.empty());
    EXPECT_EQ(missions.back()["f"].get<int>(), (*skipped)["f"].get<int>());
    ExpectStageParams(missions.back(), E2E::kFloorPlatform + 1);  // the skipped stage, not the next

    EXPECT_EQ(run.Events("interstitial").size(), 2u);  // one per loss, none for the skip
    EXPECT_EQ(Writes(run, "Gold_Amount"), (std::vector<nlohmann::json>{20, 40}));
    EXPECT_EQ(run.trace.back()["prefs"]["CurrentStage"], E2E::kFloorPlatform + 1);
    ExpectFileMatchesTrace(dir);
}

}  // namespace
