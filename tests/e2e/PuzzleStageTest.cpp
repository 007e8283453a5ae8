// The real executable, headless, plays small stages made for these tests (a copy of the shipped data
// whose catalogue is replaced by the stages in fixtures/puzzle): a stage rolled straight through, one
// with a platform on the floor, one with three different tiles on the floor and three holders, and one
// with three equal tiles. Each is played to its end and then continued from the result screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TraceRun.h"

namespace {

using E2E::RunGame;
using E2E::RunResult;
using E2E::TempDir;

using E2E::kFloorPlatform;
using E2E::kMixedTiles;
using E2E::kRollThrough;
using E2E::kThreeBerries;
// Frame of the start tap (released one frame later).
constexpr int kStartTapFrame = 20;
// Headless frames per second.
constexpr int kFps = 60;

// Frames a loss stays on the crash before the stage finishes (the shipped checking data's failWait).
int FailWaitFrames() {
    std::ifstream in(std::string(TILETUBE_DATA_DIR) + "/puzzle/StageChecking.json");
    const nlohmann::json checking = nlohmann::json::parse(in);
    return static_cast<int>(std::lround(checking.value("failWait", 0.0) * kFps));
}

class PuzzleStageTest : public ::testing::Test {
protected:
    // Starts stage id and plays frames frames; extraInput adds lines to the input script.
    static RunResult Play(const TempDir& dir, int id, int frames, const std::string& extraInput = "") {
        const std::string input =
            dir.Write("input.jsonl", "{\"f\": " + std::to_string(kStartTapFrame) +
                                         ", \"tap\": \"StartGameButton\"}\n" + extraInput);
        return RunGame(dir,
                       {"--data", E2E::CheckStagesDataDir(), "--frames", std::to_string(frames), "--pref-int",
                        "CurrentStage=" + std::to_string(id), "--input", input, "--haptics-supported"});
    }

public:
    static RunResult PlayForSnapshot(const TempDir& dir, int id, int frames, const std::string& extraInput) {
        return Play(dir, id, frames, extraInput);
    }
};

int Frame(const nlohmann::json& line) {
    return line["f"].get<int>();
}

// The mission events among the analytics of a run (rewarded-video events come and go with the result screen).
std::vector<std::string> AnalyticsNames(const RunResult& run) {
    std::vector<std::string> names;
    for (const auto& line : run.Events("analytics")) {
        const std::string name = line.value("name", "");
        if (name.rfind("mission", 0) == 0)
            names.push_back(name);
    }
    return names;
}

// The one stageFinished line of a run (fails the test when there is not exactly one).
nlohmann::json OnlyFinish(const RunResult& run) {
    const auto finished = run.Events("stageFinished");
    EXPECT_EQ(finished.size(), 1u);
    return finished.empty() ? nlohmann::json() : finished[0];
}

// What the player sees of the result screen on frame `at` of a replay of stage id: whether the
// panel, its stars (gold on a win, grey on a loss without a reason to show) and the celebration
// are seen, and the fail text shown (empty: none seen).
struct ResultView {
    bool panel = false;
    bool stars = false;
    bool lostStars = false;
    bool celebration = false;
    std::string failText;
};
ResultView SeeResult(int id, int frames, int at) {
    TempDir dir;
    const RunResult run = PuzzleStageTest::PlayForSnapshot(
        dir, id, frames, "{\"f\": " + std::to_string(at) + ", \"snapshot\": \"result\"}\n");
    ResultView view;
    for (const auto& line : run.Events("snapshot")) {
        for (const auto& o : line["objects"]) {
            const std::string path = o["path"];
            view.panel = view.panel || path == "UI/StageFinishedWindow/Panel";
            view.stars = view.stars || path.rfind("UI/StageFinishedWindow/Panel/Stars/", 0) == 0;
            view.lostStars = view.lostStars || path.rfind("UI/StageFinishedWindow/Panel/LostStars/", 0) == 0;
            view.celebration = view.celebration || path.find("/Celebration") != std::string::npos;
        }
        for (const auto& l : line["labels"])
            if (l["path"] == "UI/StageFinishedWindow/Panel/FailReason")
                view.failText = l["text"];
    }
    return view;
}

// Plays stage id to its end, then taps Continue twice: 0.5 s after the result screen opened (ignored)
// and 1.2 s after it (accepted). Returns the stage spawns that followed the finish.
std::vector<nlohmann::json> ContinueAfterFinish(int id, int finishFrame,
                                                RunResult (*play)(const TempDir&, int, int,
                                                                  const std::string&)) {
    const int early = finishFrame + kFps / 2 - 1;     // released 0.5 s after the finish
    const int late = finishFrame + kFps * 6 / 5 - 1;  // released 1.2 s after it
    TempDir dir;
    const RunResult run = play(dir, id, late + 30,
                               "{\"f\": " + std::to_string(early) +
                                   ", \"tap\": \"ContinueButton\"}\n{\"f\": " + std::to_string(late) +
                                   ", \"tap\": \"ContinueButton\"}\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto finished = run.Events("stageFinished");
    EXPECT_EQ(finished.size(), 1u);
    if (finished.empty())
        return {};
    EXPECT_EQ(Frame(finished[0]), finishFrame) << "the replay differs from the first run";
    std::vector<nlohmann::json> after;
    for (const auto& s : run.Events("stageSpawned"))
        if (Frame(s) > finishFrame)
            after.push_back(s);
    for (const auto& s : after)
        EXPECT_EQ(Frame(s), late + 1) << "spawned by the tap released at frame " << Frame(s);
    return after;
}

TEST_F(PuzzleStageTest, RollingPastTheMarkerWinsWithOnePlusOnePerRingAndContinuesToTheNextStage) {
    TempDir dir;
    const RunResult run = Play(dir, kRollThrough, 600);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_GE(run.IndexOf("stageStarted"), 0);
    const nlohmann::json finish = OnlyFinish(run);
    ASSERT_FALSE(finish.is_null());
    EXPECT_EQ(finish["id"], kRollThrough);
    EXPECT_TRUE(finish["success"].get<bool>());
    EXPECT_EQ(run.IndexOf("ballKilled"), -1);
    EXPECT_TRUE(run.Events("collected").empty());

    // Two rings, both shown long before the ball reaches them: one "+1" for each, before the finish.
    const auto announcements = run.Events("announcement");
    ASSERT_EQ(announcements.size(), 2u);
    for (const auto& a : announcements) {
        EXPECT_EQ(a["text"], "+1");
        EXPECT_LT(Frame(a), Frame(finish));
    }
    // zSpeed 12: ring 0 (z 20) and ring 1 (z 40) are passed about 100 frames apart.
    EXPECT_NEAR(Frame(announcements[1]) - Frame(announcements[0]), 100, 2);
    // The marker stands at 60, reached about 5 s after the start.
    EXPECT_NEAR(Frame(finish) - (kStartTapFrame + 1), 300, 3);
    const ResultView won = SeeResult(kRollThrough, Frame(finish) + 45, Frame(finish) + 40);
    EXPECT_TRUE(won.panel);
    EXPECT_TRUE(won.stars);
    EXPECT_FALSE(won.lostStars);
    EXPECT_TRUE(won.celebration);
    EXPECT_EQ(won.failText, "");

    EXPECT_EQ(AnalyticsNames(run), (std::vector<std::string>{"missionStarted", "missionCompleted"}));

    const auto spawned = ContinueAfterFinish(kRollThrough, Frame(finish), &Play);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]["id"], 1);
}

// Gold_Amount as written, in order.
std::vector<int> GoldWrites(const RunResult& run) {
    std::vector<int> writes;
    for (const auto& line : run.Events("pref"))
        if (line["key"] == "Gold_Amount")
            writes.push_back(line["value"].get<int>());
    return writes;
}

TEST_F(PuzzleStageTest, TheRewardedVideoDoublesTheStagesGoldOnceWhenWatchedToTheEnd) {
    TempDir first;
    const RunResult won = Play(first, kRollThrough, 400);
    ASSERT_EQ(won.exitCode, 0) << won.output;
    const int finish = Frame(OnlyFinish(won));
    const std::vector<int> paid = GoldWrites(won);
    ASSERT_EQ(paid.size(), 1u);
    const int earned = paid[0];
    ASSERT_GT(earned, 0);

    // Tap "x2" once the result screen shows, look while the video plays and after it, tap again.
    const int tap = finish + 50;
    const int during = tap + 60;
    const int after = tap + 3 * kFps + 30;
    TempDir dir;
    const RunResult run =
        Play(dir, kRollThrough, after + 60,
             "{\"f\": " + std::to_string(tap) + ", \"tap\": \"RewardedVideoButton\"}\n" +
                 "{\"f\": " + std::to_string(during) + ", \"snapshot\": \"during\"}\n" +
                 "{\"f\": " + std::to_string(after) + ", \"snapshot\": \"after\"}\n" +
                 "{\"f\": " + std::to_string(after + 10) + ", \"tap\": \"RewardedVideoButton\"}\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(GoldWrites(run), (std::vector<int>{earned, 2 * earned}));
    std::vector<std::string> rewarded;
    for (const auto& line : run.Events("analytics")) {
        const std::string name = line["name"];
        if (name == "rvImpression" || name == "rvWatched") {
            rewarded.push_back(name);
            EXPECT_EQ(line["params"].dump().find("MultiplyGold") != std::string::npos, true) << line.dump();
        }
    }
    EXPECT_EQ(rewarded, (std::vector<std::string>{"rvImpression", "rvWatched"}));
    bool videoSeen = false, labelDoubled = false;
    for (const auto& s : run.Events("snapshot")) {
        for (const auto& o : s["objects"])
            if (s["name"] == "during" && o["path"] == "QuorAdvertOverlay/Interstitial")
                videoSeen = true;
        for (const auto& l : s["labels"])
            if (s["name"] == "after" &&
                l["path"] == "UI/StageFinishedWindow/Panel/RewardsArea/EarnedGold/Amount")
                labelDoubled = l["text"] == "+" + std::to_string(2 * earned);
    }
    EXPECT_TRUE(videoSeen) << "the rewarded video was not on screen while it played";
    EXPECT_TRUE(labelDoubled);
}

TEST_F(PuzzleStageTest, APlatformOnTheFloorKillsTheBallAndContinueReplaysTheStage) {
    TempDir dir;
    const RunResult run = Play(dir, kFloorPlatform, 400);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json finish = OnlyFinish(run);
    ASSERT_FALSE(finish.is_null());
    EXPECT_FALSE(finish["success"].get<bool>());
    const auto killed = run.Events("ballKilled");
    ASSERT_EQ(killed.size(), 1u);
    // The crash stays on screen for the fail wait before the stage finishes.
    ASSERT_GT(FailWaitFrames(), 0);
    EXPECT_NEAR(Frame(finish) - Frame(killed[0]), FailWaitFrames(), 1);
    EXPECT_LT(run.IndexOf("ballKilled"), run.IndexOf("stageFinished"));
    // The hit comes before the ring's z (20), within the reach of 1.5 units: about 1.5 s after the start.
    EXPECT_NEAR(Frame(killed[0]) - (kStartTapFrame + 1), 20 * kFps / 12, 10);
    // The crash stays in view: no result panel until the stage finishes.
    EXPECT_FALSE(SeeResult(kFloorPlatform, Frame(finish), Frame(finish) - 2).panel);
    const ResultView lost = SeeResult(kFloorPlatform, Frame(finish) + 45, Frame(finish) + 40);
    EXPECT_TRUE(lost.panel);
    EXPECT_FALSE(lost.stars);
    EXPECT_FALSE(lost.celebration);
    EXPECT_EQ(lost.failText, "");  // a platform hit is not a lack of space
    EXPECT_TRUE(lost.lostStars);   // so the grey stars stand where the reason would
    EXPECT_TRUE(run.Events("announcement").empty());
    EXPECT_EQ(AnalyticsNames(run), (std::vector<std::string>{"missionStarted", "missionFailed"}));

    const auto spawned = ContinueAfterFinish(kFloorPlatform, Frame(finish), &Play);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]["id"], kFloorPlatform);
}

TEST_F(PuzzleStageTest, ThreeDifferentTilesInThreeHoldersLoseAtTheThirdAndContinueReplaysTheStage) {
    TempDir dir;
    const RunResult run = Play(dir, kMixedTiles, 600);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto collected = run.Events("collected");
    ASSERT_EQ(collected.size(), 3u);
    const char* kinds[] = {"berry", "leaf", "sky"};
    for (std::size_t i = 0; i < collected.size(); ++i) {
        EXPECT_EQ(collected[i]["tile"], kinds[i]);
        EXPECT_EQ(collected[i]["holder"], static_cast<int>(i));
    }
    const nlohmann::json finish = OnlyFinish(run);
    ASSERT_FALSE(finish.is_null());
    EXPECT_FALSE(finish["success"].get<bool>());
    // Lost in the frame the last holder filled, not by a platform and long before the marker; the
    // stage finishes after the fail wait.
    ASSERT_EQ(run.Events("ballKilled").size(), 1u);
    EXPECT_EQ(Frame(run.Events("ballKilled")[0]), Frame(collected[2]));
    EXPECT_NEAR(Frame(finish) - Frame(collected[2]), FailWaitFrames(), 1);
    // The first tile is seen landing on its holder: once its jump is over, its picture on screen
    // stands on the first holder's (a tile that rides above the row is not in it).
    {
        const int landed = Frame(collected[0]) + 40;
        ASSERT_LT(landed, Frame(collected[1]));
        TempDir seen;
        const RunResult look =
            PlayForSnapshot(seen, kMixedTiles, landed + 2,
                            "{\"f\": " + std::to_string(landed) + ", \"snapshot\": \"landed\"}\n");
        // The first holder is the leftmost one; the tile is the one object drawn inside a holder.
        std::vector<nlohmann::json> tiles;
        nlohmann::json holder;
        std::string paths;
        for (const auto& line : look.Events("snapshot"))
            for (const auto& o : line["objects"]) {
                const std::string path = o["path"];
                paths += path + " " + o["rect"].dump() + "\n";
                if (path == "Holder/Tile/Body")
                    tiles.push_back(o["rect"]);
                if (path == "Holder/Part/Background" && (holder.is_null() || o["rect"][0] < holder[0]))
                    holder = o["rect"];
            }
        ASSERT_EQ(tiles.size(), 1u) << paths;
        ASSERT_FALSE(holder.is_null()) << paths;
        const double cx = tiles[0][0].get<double>() + tiles[0][2].get<double>() / 2;
        const double cy = tiles[0][1].get<double>() + tiles[0][3].get<double>() / 2;
        EXPECT_GE(cx, holder[0].get<double>()) << paths;
        EXPECT_LE(cx, holder[0].get<double>() + holder[2].get<double>()) << paths;
        EXPECT_GE(cy, holder[1].get<double>()) << paths;
        EXPECT_LE(cy, holder[1].get<double>() + holder[3].get<double>()) << paths;
    }
    const ResultView full = SeeResult(kMixedTiles, Frame(finish) + 45, Frame(finish) + 40);
    EXPECT_TRUE(full.panel);
    EXPECT_FALSE(full.stars);
    EXPECT_FALSE(full.lostStars);  // the reason stands in their place
    EXPECT_EQ(full.failText, "Out of space!");
    EXPECT_TRUE(run.Events("cleared").empty());
    // Rings 0 to 2 (z 20, 40, 60) were passed before the third tile (z 65) was reached; ring 3 was not.
    EXPECT_EQ(run.Events("announcement").size(), 3u);
    EXPECT_EQ(AnalyticsNames(run), (std::vector<std::string>{"missionStarted", "missionFailed"}));

    const auto spawned = ContinueAfterFinish(kMixedTiles, Frame(finish), &Play);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]["id"], kMixedTiles);
}

TEST_F(PuzzleStageTest, ThreeEqualTilesInThreeHoldersAreClearedAndTheStageIsThenWon) {
    TempDir dir;
    const RunResult run = Play(dir, kThreeBerries, 700);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto collected = run.Events("collected");
    ASSERT_EQ(collected.size(), 3u);
    for (std::size_t i = 0; i < collected.size(); ++i) {
        EXPECT_EQ(collected[i]["tile"], "berry");
        EXPECT_EQ(collected[i]["holder"], static_cast<int>(i));
    }
    // Every holder full, but with a group to clear: play goes on, and the pass clears all three
    // once the last tile's jump (the tiles' Duration, 0.5 s) is over.
    const auto cleared = run.Events("cleared");
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0]["tile"], "berry");
    std::vector<int> holders = cleared[0]["holders"].get<std::vector<int>>();
    std::sort(holders.begin(), holders.end());
    EXPECT_EQ(holders, (std::vector<int>{0, 1, 2}));
    EXPECT_NEAR(Frame(cleared[0]) - Frame(collected[2]), kFps / 2, 2);

    const nlohmann::json finish = OnlyFinish(run);
    ASSERT_FALSE(finish.is_null());
    EXPECT_TRUE(finish["success"].get<bool>());
    EXPECT_GT(Frame(finish), Frame(cleared[0]));
    EXPECT_EQ(run.IndexOf("ballKilled"), -1);
    EXPECT_EQ(run.Events("announcement").size(), 4u);
    // The clearing pass plays the Success pattern, forced, in the frame it clears.
    bool clearHaptic = false;
    for (const auto& h : run.Events("haptic"))
        clearHaptic = clearHaptic || (Frame(h) == Frame(cleared[0]) && h["pattern"] == "Success");
    EXPECT_TRUE(clearHaptic);
    EXPECT_EQ(AnalyticsNames(run), (std::vector<std::string>{"missionStarted", "missionCompleted"}));

    const auto spawned = ContinueAfterFinish(kThreeBerries, Frame(finish), &Play);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]["id"], kThreeBerries + 1);
}

}  // namespace
