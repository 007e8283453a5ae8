// The assists panel in the settings and what each assist changes on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TraceRun.h"

namespace {

using E2E::RunGame;
using E2E::TempDir;

// Wraps one input event as a JSON object on a line of its own, so scripts are built by joining
// calls with +. The rest is spliced in unescaped and must already be quoted key and value pairs
// without braces: frame 30 with "tap": "AssistsButton" gives {"f": 30, "tap": "AssistsButton"}.
std::string Line(int frame, const std::string& rest) {
    return "{\"f\": " + std::to_string(frame) + ", " + rest + "}\n";
}

// The first stage: start, press the hint card away, wait out the countdown.
std::string StartFirstStage() {
    // The script itself contains no wait. Callers leave time for the countdown by placing their
    // own first steering line at frame 190, well after the release at 121.
    return Line(30, "\"tap\": \"StartGameButton\"") +
           Line(120, "\"pointer\": \"down\", \"x\": 540, \"y\": 570") +
           Line(121, "\"pointer\": \"up\", \"x\": 540, \"y\": 570");
}

// Linear search for the first entry with exactly this path; entries without a path count as having
// an empty one. The result points into the list passed in, so the caller must keep that snapshot
// alive while using it.
const nlohmann::json* Find(const nlohmann::json& list, const std::string& path) {
    for (const auto& item : list)
        if (item.value("path", "") == path)
            return &item;
    // Not found is a null pointer, which is why callers assert on the result before they
    // dereference it.
    return nullptr;
}

TEST(Assists, ThePanelStepsEachAssistShowsItsValueAndKeepsIt) {
    TempDir dir;
    // The ball speed button is tapped twice and the others once, so the expected 70% is two steps
    // on from 100%. The two snapshots bracket the taps, at frames 130 and 170.
    const std::string input =
        dir.Write("input.jsonl",
                  Line(30, "\"tap\": \"SettingsOpenButton\"") + Line(80, "\"tap\": \"AssistsButton\"") +
                      Line(130, "\"snapshot\": \"defaults\"") + Line(140, "\"tap\": \"BallSpeedButton\"") +
                      Line(145, "\"tap\": \"BallSpeedButton\"") + Line(150, "\"tap\": \"SteeringButton\"") +
                      Line(155, "\"tap\": \"ReduceMotionButton\"") +
                      Line(160, "\"tap\": \"LargerTextButton\"") + Line(170, "\"snapshot\": \"set\""));
    // The language is fixed because the rows below compare whole label texts, in German.
    const auto run = RunGame(dir, {"--frames", "200", "--input", input, "--language", "de-de"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto snapshots = run.Events("snapshot");
    ASSERT_EQ(snapshots.size(), 2u);
    const std::string panel = "PopUps/AssistsWindow/Panel/";
    struct Row {
        const char* button;
        const char* before;
        const char* after;
        const char* key;
        int stored;
    };
    // Percentages are stored as whole numbers and the two switches as 1 when on. A row's after
    // text and stored value both depend on how often the script taps its button.
    const Row rows[] = {
        {"BallSpeedButton", "Ballgeschwindigkeit: 100%", "Ballgeschwindigkeit: 70%", "AssistBallSpeed", 70},
        {"SteeringButton", "Lenkweg: 100%", "Lenkweg: 75%", "AssistSteeringRange", 75},
        {"ReduceMotionButton", "Weniger Bewegung: Aus", "Weniger Bewegung: An", "AssistReduceMotion", 1},
        {"LargerTextButton", "Größere Schrift: Aus", "Größere Schrift: An", "AssistLargerText", 1},
    };
    const auto exits = run.Events("exit");
    ASSERT_EQ(exits.size(), 1u);
    // Preferences come from the exit event, so they show what is held at the end of the run, not
    // just what the panel displayed.
    const auto& prefs = exits[0]["prefs"];
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        const auto* before = Find(snapshots[0]["labels"], panel + row.button + "/Label");
        const auto* after = Find(snapshots[1]["labels"], panel + row.button + "/Label");
        ASSERT_TRUE(before && after);
        EXPECT_EQ((*before)["text"], row.before);
        EXPECT_EQ((*after)["text"], row.after);
        EXPECT_TRUE((*after)["fits"].get<bool>());
        // The key has to be asserted first: reading a missing key from a const JSON object with []
        // is undefined.
        ASSERT_TRUE(prefs.contains(row.key)) << prefs;
        EXPECT_EQ(prefs[row.key], row.stored);
    }
}

// The right arrow wins the first stage whatever the speed; at 70% the same road takes 1/0.7 as long.
TEST(Assists, BallSpeedStretchesTheStageByItsFactor) {
    const std::string input = StartFirstStage() + Line(190, "\"key\": 275, \"hold\": \"down\"") +
                              Line(220, "\"key\": 275, \"hold\": \"up\"");
    std::vector<int> lengths;
    for (const char* speed : {"AssistBallSpeed=100", "AssistBallSpeed=70"}) {
        SCOPED_TRACE(speed);
        TempDir dir;
        const auto run = RunGame(
            dir, {"--frames", "900", "--input", dir.Write("input.jsonl", input), "--pref-int", speed});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto started = run.Events("stageStarted");
        const auto finished = run.Events("stageFinished");
        ASSERT_EQ(started.size(), 1u);
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_TRUE(finished[0]["success"].get<bool>());
        // Counting from stageStarted leaves the time spent in the menu out of the length.
        lengths.push_back(finished[0]["f"].get<int>() - started[0]["f"].get<int>());
    }
    // The hint card and the countdown stand still at either speed; the rolling stretches.
    const double ratio = static_cast<double>(lengths[1]) / lengths[0];
    // Pure rolling would give 1/0.7, about 1.43, and the fixed part pulls the ratio down. With 100
    // fixed and 300 rolling frames, for example, it is (100 + 429) / 400, about 1.32.
    EXPECT_GT(ratio, 1.25) << lengths[0] << " and " << lengths[1] << " frames";
    EXPECT_LT(ratio, 1.5) << lengths[0] << " and " << lengths[1] << " frames";
}

// A slide of 0.05 screen heights to the right turns the ball further round with half the range.
TEST(Assists, SteeringRangeTurnsTheBallFurtherForTheSameSlide) {
    // The slide is 636 - 540 = 96 pixels, which is 0.05 of a height of 1920. The pointer is never
    // released, so the snapshot at 196 sees the ball while the finger still holds the knob.
    const std::string input = StartFirstStage() + Line(190, "\"pointer\": \"down\", \"x\": 540, \"y\": 800") +
                              Line(192, "\"pointer\": \"move\", \"x\": 636, \"y\": 800") +
                              Line(196, "\"snapshot\": \"slid\"");
    std::vector<float> xs;
    for (const char* range : {"AssistSteeringRange=100", "AssistSteeringRange=50"}) {
        SCOPED_TRACE(range);
        TempDir dir;
        const auto run = RunGame(
            dir, {"--frames", "200", "--input", dir.Write("input.jsonl", input), "--pref-int", range});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto snapshots = run.Events("snapshot");
        ASSERT_EQ(snapshots.size(), 1u);
        const auto* ball = Find(snapshots[0]["objects"], "Ball/Sphere");
        ASSERT_TRUE(ball);
        // Left edge plus half the width: the ball's horizontal centre in pixels.
        xs.push_back((*ball)["rect"][0].get<float>() + (*ball)["rect"][2].get<float>() / 2.0f);
    }
    // From the bottom centre (540): about 14 degrees round at the full range, 27 at half.
    EXPECT_GT(xs[0], 560.0f);
    // The sideways offset grows roughly with the sine of the angle: sin 27 / sin 14 is about 1.9,
    // so 1.6 leaves slack. The check above matters here too, since a ratio of two tiny offsets
    // would prove nothing.
    EXPECT_GT(xs[1] - 540.0f, 1.6f * (xs[0] - 540.0f)) << xs[0] << " and " << xs[1];
}

// The camera jolts after a crash, and the Play button swings: neither with reduced motion.
TEST(Assists, ReduceMotionKeepsTheCameraAndThePlayButtonStill) {
    // Both menu snapshots come before the tap at frame 30, while the Play button is still on
    // screen.
    std::string input =
        Line(10, "\"snapshot\": \"menu10\"") + Line(20, "\"snapshot\": \"menu20\"") + StartFirstStage();
    // Rolled straight, the first stage's wall stops the ball a little after frame 340.
    for (int f = 346; f <= 370; f += 2)
        input += Line(f, "\"snapshot\": \"after" + std::to_string(f) + "\"");
    std::vector<float> jolts;
    std::vector<bool> swung;
    for (const char* motion : {"AssistReduceMotion=0", "AssistReduceMotion=1"}) {
        SCOPED_TRACE(motion);
        TempDir dir;
        const auto run = RunGame(
            dir, {"--frames", "390", "--input", dir.Write("input.jsonl", input), "--pref-int", motion});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Without a crash there would be no jolt to measure, and the reduced motion run would pass
        // for the wrong reason.
        const int killed = run.IndexOf("ballKilled");
        ASSERT_GE(killed, 0);
        const auto snapshots = run.Events("snapshot");
        // Two from the menu and 13 from frames 346 to 370 in steps of 2. The indices used below
        // rely on this order.
        ASSERT_EQ(snapshots.size(), 15u);
        const auto* play10 = Find(snapshots[0]["objects"], "UI/MainMenuWindow/StartArea/StartGameButton");
        const auto* play20 = Find(snapshots[1]["objects"], "UI/MainMenuWindow/StartArea/StartGameButton");
        ASSERT_TRUE(play10 && play20);
        swung.push_back((*play10)["rect"] != (*play20)["rect"]);
        // The finish marker ahead, frame to frame after the crash: the largest sideways step.
        float largest = 0.0f;
        // NaN marks that there is no earlier position yet, so the first of the 13 snapshots only
        // sets the baseline and 12 steps are compared.
        float previous = NAN;
        for (std::size_t i = 2; i < snapshots.size(); ++i) {
            const auto* marker = Find(snapshots[i]["objects"], "FinishMarker");
            ASSERT_TRUE(marker);
            const float x = (*marker)["rect"][0].get<float>();
            if (!std::isnan(previous))
                largest = std::max(largest, std::abs(x - previous));
            previous = x;
        }
        jolts.push_back(largest);
    }
    EXPECT_TRUE(swung[0]);
    EXPECT_FALSE(swung[1]);
    // Pixels between snapshots two frames apart. The reduced motion limit is above zero, so a
    // slight drift of the marker is tolerated.
    EXPECT_GT(jolts[0], 4.0f);
    EXPECT_LT(jolts[1], 1.5f);
}

// Larger text: every label is drawn 1.25 times as large where it has the room, and every label of
// the menu, the settings and the assists still fits, on a 9:16, a 9:21 and a 3:4 screen.
TEST(Assists, LargerTextIsLargerAndStillFitsOnTallAndSquareScreens) {
    // The script is written once and shared by all six runs, while each run gets a fresh directory
    // of its own.
    TempDir dir;
    const std::string input = dir.Write(
        "input.jsonl", Line(40, "\"snapshot\": \"menu\"") + Line(50, "\"tap\": \"SettingsOpenButton\"") +
                           Line(110, "\"snapshot\": \"settings\"") + Line(120, "\"tap\": \"AssistsButton\"") +
                           Line(180, "\"snapshot\": \"assists\""));
    for (const char* screen : {"1080x1920", "1080x2520", "1536x2048"}) {
        SCOPED_TRACE(screen);
        std::vector<float> play;
        for (const char* larger : {"AssistLargerText=0", "AssistLargerText=1"}) {
            TempDir runDir;
            const auto run = RunGame(
                runDir, {"--frames", "200", "--input", input, "--screen", screen, "--pref-int", larger});
            ASSERT_EQ(run.exitCode, 0) << run.output;
            const auto snapshots = run.Events("snapshot");
            ASSERT_EQ(snapshots.size(), 3u);
            for (const auto& snapshot : snapshots) {
                for (const auto& label : snapshot["labels"]) {
                    // Labels that carry no fits value are passed over. A misfit does not stop the
                    // loop, so one run lists them all.
                    if (label.contains("fits")) {
                        EXPECT_TRUE(label["fits"].get<bool>()) << larger << " " << snapshot["name"] << ": "
                                                               << label["path"] << " " << label["text"];
                    }
                }
            }
            const auto* label =
                Find(snapshots[0]["labels"], "UI/MainMenuWindow/StartArea/StartGameButton/Label");
            ASSERT_TRUE(label);
            play.push_back((*label)["size"].get<float>());
        }
        // The sizes are compared within one screen, as the list starts empty for each; the ratio
        // may lie between 1.23 and 1.27.
        EXPECT_NEAR(play[1] / play[0], 1.25f, 0.02f);
    }
}

}  // namespace
