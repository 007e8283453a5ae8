// The first minute of a new player, on a 1080x1920 screen: the hint cards leave time to act, a
// slide as a new player makes it wins the first stage, and a slide in the menu stays in the menu.
#include <gtest/gtest.h>

#include <string>

#include "TraceRun.h"

using E2E::RunGame;
using E2E::TempDir;

namespace {

std::string Line(int f, const std::string& rest) {
    return "{\"f\": " + std::to_string(f) + ", " + rest + "}\n";
}
std::string Pointer(int f, const char* what, float x, float y) {
    return Line(f, "\"pointer\": \"" + std::string(what) + "\", \"x\": " + std::to_string(x) +
                       ", \"y\": " + std::to_string(y));
}

// The card's button, from its rectangle on screen, at the bottom centre of the panel.
constexpr float kGotItX = 540.0f;
constexpr float kGotItY = 545.0f;

const nlohmann::json* Snapshot(const E2E::RunResult& run, const std::string& name) {
    for (const auto& line : run.trace)
        if (line["e"] == "snapshot" && line["name"] == name)
            return &line;
    return nullptr;
}

bool Shows(const nlohmann::json& snapshot, const std::string& path, const std::string& text) {
    for (const auto& label : snapshot["labels"])
        if (label["path"] == path && label["text"] == text)
            return true;
    return false;
}

// The centre of a drawn object in a snapshot; (-1, -1) when it is not seen.
std::pair<double, double> CentreOf(const nlohmann::json& snapshot, const std::string& path) {
    for (const auto& object : snapshot["objects"])
        if (object["path"] == path) {
            const auto& r = object["rect"];
            return {r[0].get<double>() + r[2].get<double>() / 2, r[1].get<double>() + r[3].get<double>() / 2};
        }
    return {-1.0, -1.0};
}

// Each teaching card opens while no ring stands near, and after its button the ball, left alone,
// rolls on for at least 2.5 s before it meets the ring the card is about.
TEST(FirstMinute, EveryHintCardLeavesAFreeRunAfterItsButton) {
    struct Case {
        int stage;
        const char* title;
    };
    for (const Case c : {Case{0, "Steer the ball"}, Case{1, "Collect tiles"}}) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        const std::string input = dir.Write(
            "input.jsonl", Line(5, "\"tap\": \"StartGameButton\"") + Line(70, "\"snapshot\": \"card\"") +
                               Pointer(100, "down", kGotItX, kGotItY) + Pointer(101, "up", kGotItX, kGotItY));
        const auto run = RunGame(dir, {"--frames", "420", "--input", input, "--pref-int",
                                       "CurrentStage=" + std::to_string(c.stage)});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json* card = Snapshot(run, "card");
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(Shows(*card, "PopUps/TutorialWindow/Panel/Title", c.title)) << card->dump();
        EXPECT_TRUE(Shows(*card, "PopUps/TutorialWindow/Panel/FinishTutorialButton/Label", "GOT IT"));
        // The card's hand shows the gesture on the card.
        EXPECT_GE(CentreOf(*card, "PopUps/TutorialWindow/Panel/Hand").first, 0.0);

        int closed = -1;
        for (const auto& line : run.Events("window"))
            if (line["path"] == "PopUps/TutorialWindow" && line["open"] == false)
                closed = line["f"].get<int>();
        ASSERT_GE(closed, 0) << "the card's button did not close it";
        const auto killed = run.Events("ballKilled");
        ASSERT_FALSE(killed.empty()) << "the ball, left alone, should meet the ring";
        EXPECT_GE((killed.front()["f"].get<int>() - closed) / 60.0, 2.5);
    }
}

// As a new player does it: GOT IT, a moment to find the ball, then one slide of a third of a second
// from where the thumb rests up and to the right, toward the gap; that one slide wins the stage,
// whether it starts while the countdown after the card still runs (a quick player, a third of a
// second after the button) or once the ball rolls again.
TEST(FirstMinute, OneSlideTowardTheGapAfterTheCardWinsTheFirstStage) {
    for (const int after : {20, 40, 60}) {
        SCOPED_TRACE("slide starts " + std::to_string(after) + " frames after GOT IT");
        TempDir dir;
        const int start = 101 + after;
        std::string input = Line(5, "\"tap\": \"StartGameButton\"") + Pointer(100, "down", kGotItX, kGotItY) +
                            Pointer(101, "up", kGotItX, kGotItY) + Pointer(start, "down", 540, 576);
        for (int i = 1; i <= 18; ++i)
            input += Pointer(start + i, "move", 540.0f + 250.0f * static_cast<float>(i) / 18.0f,
                             576.0f + 330.0f * static_cast<float>(i) / 18.0f);
        input += Pointer(300, "up", 790, 906) + Line(560, "\"snapshot\": \"result\"");
        const auto run = RunGame(dir, {"--frames", "565", "--input", dir.Write("input.jsonl", input)});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.Events("ballKilled").empty());
        const nlohmann::json* result = Snapshot(run, "result");
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(Shows(*result, "UI/StageFinishedWindow/Panel/Ribbon/StageResultLabel", "Level complete!"))
            << result->dump();
    }
}

// A slide in the main menu (across the shop, say) must not be carried into play: the first touch of
// the stage, held still, leaves the ball where the same touch leaves it without the menu slide.
TEST(FirstMinute, AMenuSlideDoesNotMoveTheBallAtTheFirstTouch) {
    const auto ballAfterFirstTouch = [](bool menuSlide) {
        TempDir dir;
        std::string input;
        if (menuSlide) {
            input += Pointer(10, "down", 500, 866);
            for (int i = 1; i <= 10; ++i)
                input += Pointer(10 + i, "move", 500.0f + 39.2f * static_cast<float>(i),
                                 866.0f + 75.8f * static_cast<float>(i));
            input += Pointer(21, "up", 892, 1624);
        }
        // The touch comes before the first stage's hint card (half a second after the start).
        input += Line(40, "\"tap\": \"StartGameButton\"") + Pointer(45, "down", 540, 600);
        for (int f = 46; f <= 62; ++f)
            input += Pointer(f, "move", 540, 600);
        input += Line(62, "\"snapshot\": \"touch\"");
        const auto run = RunGame(dir, {"--frames", "64", "--input", dir.Write("input.jsonl", input)});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.Events("stageStarted").size(), 1u);
        EXPECT_TRUE(run.Events("timeScale").empty()) << "no card should stand over the touch";
        const nlohmann::json* touch = Snapshot(run, "touch");
        return touch ? CentreOf(*touch, "Ball/Sphere") : std::pair<double, double>{-1.0, -1.0};
    };
    const auto still = ballAfterFirstTouch(false);
    const auto slid = ballAfterFirstTouch(true);
    ASSERT_GE(still.first, 0.0) << "the ball is not seen";
    EXPECT_NEAR(slid.first, still.first, 2.0);
    EXPECT_NEAR(slid.second, still.second, 2.0);
    // And that place is the bottom of the tube, below the screen's middle.
    EXPECT_NEAR(still.first, 540.0, 10.0);
    EXPECT_LT(still.second, 960.0);
}

}  // namespace
