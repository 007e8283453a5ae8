// Where the HUD and the menu stand on the phone and tablet shapes the game ships for, read from the
// snapshot lines: every goal badge on screen and clear of the others, the level banner clear of the
// gold counter, and the look of a goal that is met.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TraceRun.h"

namespace {

using E2E::RunGame;
using E2E::RunResult;
using E2E::TempDir;
using nlohmann::json;

struct Rect {
    double x, y, w, h;
};

Rect RectOf(const json& item) {
    const json& r = item["rect"];
    return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

::testing::AssertionResult Inside(const Rect& r, double width, double height) {
    if (r.x >= 0.0 && r.y >= 0.0 && r.x + r.w <= width && r.y + r.h <= height)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "[" << r.x << ", " << r.y << ", " << r.w << ", " << r.h
                                         << "] runs past the screen " << width << "x" << height;
}

const json* Snapshot(const RunResult& run, const std::string& name) {
    for (const auto& line : run.trace)
        if (line.value("e", "") == "snapshot" && line.value("name", "") == name)
            return &line;
    return nullptr;
}

// Every drawing object of the snapshot at exactly this path.
std::vector<Rect> ObjectsAt(const json& snapshot, const std::string& path) {
    std::vector<Rect> rects;
    for (const auto& object : snapshot["objects"])
        if (object["path"] == path)
            rects.push_back(RectOf(object));
    return rects;
}

struct Screen {
    int width, height;
    std::string Arg() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// Phones from 9:16 to 9:20 and a 3:4 tablet.
const Screen kScreens[] = {{540, 960}, {1080, 1920}, {1080, 2400}, {1536, 2048}};

constexpr const char* kBadge = "UI/GameplayWindow/GoalsArea/GoalWidget";

// The check stage with eight goals: the first (one berry) is met by the berry on the floor, which the
// ball rolls into about 2 s after the start.
TEST(HudLayout, EightGoalBadgesStandInsideTheScreenAndAMetGoalShowsATick) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.Arg());
        TempDir dir;
        const std::string input = dir.Write("input.jsonl",
                                            "{\"f\": 30, \"tap\": \"StartGameButton\"}\n"
                                            "{\"f\": 60, \"snapshot\": \"play\"}\n"
                                            "{\"f\": 200, \"snapshot\": \"met\"}\n");
        const auto run = RunGame(dir, {"--frames", "202", "--input", input, "--screen", screen.Arg(),
                                       "--data", E2E::CheckStagesDataDir(), "--pref-int",
                                       "CurrentStage=" + std::to_string(E2E::kEightGoals)});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const json* play = Snapshot(run, "play");
        ASSERT_NE(play, nullptr);
        const std::vector<Rect> badges = ObjectsAt(*play, kBadge);
        ASSERT_EQ(badges.size(), 8u);
        const std::vector<Rect> panel = ObjectsAt(*play, "UI/GameplayWindow/ProgressPanel");
        ASSERT_EQ(panel.size(), 1u);
        for (std::size_t i = 0; i < badges.size(); ++i) {
            EXPECT_TRUE(Inside(badges[i], screen.width, screen.height)) << "badge " << i;
            EXPECT_FALSE(Overlap(badges[i], panel[0])) << "badge " << i << " covers the progress bar";
            for (std::size_t j = i + 1; j < badges.size(); ++j)
                EXPECT_FALSE(Overlap(badges[i], badges[j])) << "badges " << i << " and " << j;
            // Still big enough to read: at full size a badge is a twelfth of the height of a phone.
            EXPECT_GE(badges[i].h, 0.06 * screen.height) << "badge " << i;
        }
        EXPECT_TRUE(ObjectsAt(*play, std::string(kBadge) + "/Tick").empty()) << "a tick before any tile";

        // After the berry: the first badge shows a tick instead of its count, the last berry goal 7.
        ASSERT_NE(run.Find("collected"), nullptr);
        const json* met = Snapshot(run, "met");
        ASSERT_NE(met, nullptr);
        const std::vector<Rect> ticks = ObjectsAt(*met, std::string(kBadge) + "/Tick");
        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_TRUE(Overlap(ticks[0], badges[0]));
        EXPECT_GE(ticks[0].w, 0.25 * badges[0].w) << "the tick has not popped in";
        std::vector<std::string> counts;
        for (const auto& label : (*met)["labels"])
            if (label["path"] == std::string(kBadge) + "/Count")
                counts.push_back(label["text"]);
        EXPECT_EQ(counts, (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "7"}));
    }
}

TEST(HudLayout, TheMenuBannerCoversNeitherTheGoldCounterNorTheSettingsButton) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.Arg());
        TempDir dir;
        const std::string input = dir.Write("input.jsonl", "{\"f\": 60, \"snapshot\": \"menu\"}\n");
        // A long level name and a large balance.
        const auto run =
            RunGame(dir, {"--frames", "62", "--input", input, "--screen", screen.Arg(), "--language", "ru-ru",
                          "--pref-int", "CurrentStage=42", "--pref-int", "Gold_Amount=123456"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const json* menu = Snapshot(run, "menu");
        ASSERT_NE(menu, nullptr);
        const std::vector<Rect> banner = ObjectsAt(*menu, "UI/MainMenuWindow/StageBadge");
        const std::vector<Rect> gold = ObjectsAt(*menu, "UI/MainMenuWindow/MainMenuGold");
        const std::vector<Rect> settings = ObjectsAt(*menu, "UI/MainMenuWindow/SettingsOpenButton");
        ASSERT_EQ(banner.size(), 1u);
        ASSERT_EQ(gold.size(), 1u);
        ASSERT_EQ(settings.size(), 1u);
        EXPECT_FALSE(Overlap(banner[0], gold[0]));
        EXPECT_FALSE(Overlap(banner[0], settings[0]));
        for (const Rect& r : {banner[0], gold[0], settings[0]})
            EXPECT_TRUE(Inside(r, screen.width, screen.height));
    }
}

}  // namespace
