// What the player sees, read from the trace's snapshot lines of the shipped game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TraceRun.h"

namespace {

using E2E::RunGame;
using E2E::RunResult;
using E2E::TempDir;
using nlohmann::json;

// The snapshot line of that name, or null.
const json* Snapshot(const RunResult& run, const std::string& name) {
    // Lines of other kinds may have no "name", so both fields are read with a default. The first
    // match wins, and the pointer leads into run.trace, so it is good only while run lives.
    for (const auto& line : run.trace)
        if (line.value("e", "") == "snapshot" && line.value("name", "") == name)
            return &line;
    return nullptr;
}

// The visible label at path in a snapshot, or null.
const json* LabelAt(const json& snapshot, const std::string& path) {
    // The path has to match in full, and of several labels at one path the first is returned. The
    // pointer leads into the snapshot passed in.
    for (const auto& label : snapshot["labels"])
        if (label["path"] == path)
            return &label;
    return nullptr;
}

// The visible drawing object at path in a snapshot, or null.
const json* ObjectAt(const json& snapshot, const std::string& path) {
    for (const auto& object : snapshot["objects"])
        if (object["path"] == path)
            return &object;
    return nullptr;
}

// Whether anything at or below path is seen in the snapshot.
bool AnythingSeenUnder(const json& snapshot, const std::string& path) {
    for (const auto& object : snapshot["objects"]) {
        // The slash added to the prefix keeps siblings apart: "PopUps" covers
        // "PopUps/QuitGameWindow" but would not cover a "PopUpsOld". Labels are not searched, only
        // drawing objects.
        const std::string p = object["path"];
        if (p == path || p.rfind(path + "/", 0) == 0)
            return true;
    }
    return false;
}

// Snapshot lines asked for every `step` frames from `from` to `to`, named "s<frame>".
std::string SnapshotsEvery(int from, int to, int step) {
    std::string lines;
    // Both ends are included when the span is a multiple of step: 40 to 400 by 4 gives 91 lines,
    // s40 to s400. step has to be positive, or the loop does not end.
    for (int f = from; f <= to; f += step)
        lines += "{\"f\": " + std::to_string(f) + ", \"snapshot\": \"s" + std::to_string(f) + "\"}\n";
    return lines;
}

// Index in run.trace of the first event that opened (or closed) the window at path, or -1. Callers
// use the index to read the event's frame, so they check it for -1 first.
int WindowLine(const RunResult& run, const std::string& path, bool open) {
    // The event kind is tested first because "path" and "open" are looked up without a default,
    // which needs the keys to be there.
    for (std::size_t i = 0; i < run.trace.size(); ++i)
        if (run.trace[i]["e"] == "window" && run.trace[i]["path"] == path && run.trace[i]["open"] == open)
            return static_cast<int>(i);
    return -1;
}

// Scene paths, spelled the same in the trace's window events and in the snapshots' object and
// label paths, so one constant serves both WindowLine and AnythingSeenUnder.
constexpr const char* kFeatureWindow = "PopUps/FeatureUnlockWindow";
constexpr const char* kQuitWindow = "PopUps/QuitGameWindow";
// This one sits under UI, not PopUps, so a check on "PopUps" does not cover it.
constexpr const char* kResultWindow = "UI/StageFinishedWindow";

// Checks the snapshot format itself, on which the other tests here rely: the frame asked for, the
// label's text, and rectangles in screen pixels.
TEST(ScreenSnapshot, SnapshotLinesListTheLabelsAndObjectsSeenWithTheirScreenRectangles) {
    TempDir dir;
    const std::string input = dir.Write("input.jsonl", "{\"f\": 40, \"snapshot\": \"menu\"}\n");
    // The screen is half the 1080x1920 the other tests run at, so the limits below (540 wide, 480
    // for half the height) belong to this size alone.
    const auto run = RunGame(dir, {"--frames", "42", "--input", input, "--screen", "540x960"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json* menu = Snapshot(run, "menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ((*menu)["f"], 40);
    const json* play = LabelAt(*menu, "UI/MainMenuWindow/StartArea/StartGameButton/Label");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ((*play)["text"], "Play");
    // On the lower half of a 540x960 screen, inside it, origin bottom-left.
    const auto& r = (*play)["rect"];
    // A rectangle is x, y, width, height, so r[0] + r[2] is the right edge. Since y counts from
    // the bottom, a small r[1] means low on the screen.
    EXPECT_GT(r[0].get<double>(), 0.0);
    EXPECT_LT(r[0].get<double>() + r[2].get<double>(), 540.0);
    EXPECT_LT(r[1].get<double>(), 480.0);
    EXPECT_GT(r[2].get<double>(), 100.0);
    // World objects are projected through the camera: the ball is on screen, in its lower half.
    const json* ball = ObjectAt(*menu, "Ball/Sphere");
    ASSERT_NE(ball, nullptr);
    EXPECT_LT((*ball)["rect"][1].get<double>(), 480.0);
    // Closed windows (alpha 0) are not seen.
    EXPECT_FALSE(AnythingSeenUnder(*menu, "UI/GameplayWindow"));
    EXPECT_FALSE(AnythingSeenUnder(*menu, kQuitWindow));
}

// The script is checked as data: a number where the snapshot's name belongs ends the run with exit
// code 2, and the message names the line and the field.
TEST(ScreenSnapshot, ABadSnapshotLineIsRefusedWithItsLine) {
    TempDir dir;
    const std::string input = dir.Write("input.jsonl", "{\"f\": 3, \"snapshot\": 7}\n");
    const auto run = RunGame(dir, {"--frames", "5", "--input", input});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("line 1.snapshot"), std::string::npos) << run.output;
}

// A window that shows for a single frame before it is closed would slip through a sparse sample,
// so every frame from 0 to 45 is captured.
TEST(ScreenSnapshot, NoResultPanelHudOrPopUpFlashesAtLaunch) {
    TempDir dir;
    const std::string input = dir.Write("input.jsonl", SnapshotsEvery(0, 45, 1));
    const auto run = RunGame(dir, {"--frames", "46", "--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int seen = 0;
    for (const auto& line : run.Events("snapshot")) {
        ++seen;
        // "PopUps" stands for all windows below it, through the prefix match in AnythingSeenUnder.
        for (const char* closed : {kResultWindow, "UI/GameplayWindow", "PopUps"})
            EXPECT_FALSE(AnythingSeenUnder(line, closed)) << closed << " seen on frame " << line["f"];
    }
    // Frames 0 to 45 make 46 snapshots. Without this count a run that wrote none would pass, as
    // the loop would have checked nothing.
    EXPECT_EQ(seen, 46);
    // The menu has to be up by the last frame, so a screen that stayed empty does not pass as free
    // of flashes.
    const json* last = Snapshot(run, "s45");
    ASSERT_NE(last, nullptr);
    EXPECT_NE(LabelAt(*last, "UI/MainMenuWindow/StageBadge/CurrentStageLabel"), nullptr);
}

// Taps Play twice, once with the feature window open and once after the back key (27) has closed
// it, and tells the two apart by the frame on which the stage started.
TEST(ScreenSnapshot, TheFeatureWindowBlocksPlayAndTheBackKeyClosesItWithoutTheQuitWindow) {
    TempDir dir;
    // Stage 3 announces a feature (a new tile kind) when it is spawned.
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 60, \"tap\": \"StartGameButton\"}\n"
                                        "{\"f\": 70, \"snapshot\": \"feature\"}\n"
                                        "{\"f\": 90, \"key\": 27}\n"
                                        "{\"f\": 130, \"snapshot\": \"menu\"}\n"
                                        "{\"f\": 140, \"tap\": \"StartGameButton\"}\n");
    // CurrentStage counts from 0, so 2 is the third stage. The run goes on to frame 160 to leave
    // room for the start after the second tap.
    const auto run = RunGame(dir, {"--frames", "160", "--input", input, "--pref-int", "CurrentStage=2"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json* feature = Snapshot(run, "feature");
    ASSERT_NE(feature, nullptr);
    const json* title = LabelAt(*feature, std::string(kFeatureWindow) + "/Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ((*title)["text"], "NEW FEATURE");
    const json* name = LabelAt(*feature, std::string(kFeatureWindow) + "/Panel/FeatureName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ((*name)["text"], "New tile: Leaf");
    EXPECT_NE(ObjectAt(*feature, std::string(kFeatureWindow) + "/Dim"), nullptr);

    // The tap on Play under the window started nothing; the one after the back key did.
    const auto started = run.Events("stageStarted");
    ASSERT_EQ(started.size(), 1u);
    // The start is traced one frame after the tap, 140 + 1. A start at 61 would mean that the tap
    // went through the window.
    EXPECT_EQ(started[0]["f"], 141);
    EXPECT_GE(WindowLine(run, kFeatureWindow, false), 0);
    // The back key must be used up by the feature window; if it also reached the menu, the quit
    // window would have opened.
    EXPECT_EQ(WindowLine(run, kQuitWindow, true), -1);
    const json* menu = Snapshot(run, "menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(AnythingSeenUnder(*menu, kFeatureWindow));
    EXPECT_FALSE(AnythingSeenUnder(*menu, kQuitWindow));
}

// Three presses of the back key, each meeting another state: the settings open, nothing open, and
// the quit window open.
TEST(ScreenSnapshot, TheBackKeyClosesTheTopMostPopUpFirst) {
    TempDir dir;
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 40, \"tap\": \"SettingsOpenButton\"}\n"
                                        "{\"f\": 80, \"key\": 27}\n"
                                        "{\"f\": 100, \"key\": 27}\n"
                                        "{\"f\": 130, \"snapshot\": \"quit\"}\n"
                                        "{\"f\": 140, \"key\": 27}\n"
                                        "{\"f\": 170, \"snapshot\": \"menu\"}\n");
    const auto run = RunGame(dir, {"--frames", "175", "--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int settingsClosed = WindowLine(run, "PopUps/SettingsWindow", false);
    const int quitOpened = WindowLine(run, kQuitWindow, true);
    // Both indices are used on run.trace below, so a missing event has to stop the test here.
    ASSERT_GE(settingsClosed, 0);
    ASSERT_GE(quitOpened, 0);
    EXPECT_EQ(run.trace[settingsClosed]["f"], 80);  // the first back key closed the settings only
    EXPECT_EQ(run.trace[quitOpened]["f"], 100);     // the second one, with nothing open, asks to quit
    const json* quit = Snapshot(run, "quit");
    ASSERT_NE(quit, nullptr);
    ASSERT_NE(LabelAt(*quit, std::string(kQuitWindow) + "/Panel/Title"), nullptr);
    EXPECT_FALSE(AnythingSeenUnder(*quit, "PopUps/SettingsWindow"));
    const json* menu = Snapshot(run, "menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(AnythingSeenUnder(*menu, kQuitWindow));
    // The third back key answers the question with no: the quit window is gone and no quit event
    // was traced.
    EXPECT_EQ(run.Find("quit"), nullptr);
}

// The two snapshots lie 530 frames apart, far longer than the ball would need to get somewhere, so
// an equal rectangle shows that the stage stood still.
TEST(ScreenSnapshot, TheQuitWindowFreezesAStageInPlayAndItGoesOnWhereItWas) {
    TempDir dir;
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 30, \"tap\": \"StartGameButton\"}\n"
                                        "{\"f\": 60, \"key\": 27}\n"
                                        "{\"f\": 70, \"snapshot\": \"paused\"}\n"
                                        "{\"f\": 600, \"snapshot\": \"stillPaused\"}\n"
                                        "{\"f\": 610, \"key\": 27}\n");
    // The stage comes from the check stages' data, not from the shipped ones, and is picked by its
    // index. The run has to last beyond frame 670, where play goes on.
    const auto run = RunGame(dir, {"--frames", "680", "--input", input, "--data", E2E::CheckStagesDataDir(),
                                   "--pref-int", "CurrentStage=" + std::to_string(E2E::kRollThrough)});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto scales = run.Events("timeScale");
    // One change to freeze and one to go on. A third would mean that the scale was set again
    // during the pause or the countdown.
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_EQ(scales[0]["f"], 60);
    EXPECT_EQ(scales[0]["value"], 0.0);
    // One second is 60 frames here: 610 + 60 = 670.
    EXPECT_EQ(scales[1]["f"], 670);  // closed at 610, then the one-second countdown
    EXPECT_EQ(scales[1]["value"], 1.0);
    // Nothing happened to the ball while the player read the question.
    EXPECT_TRUE(run.Events("ballKilled").empty());
    EXPECT_TRUE(run.Events("stageFinished").empty());
    const json* paused = Snapshot(run, "paused");
    const json* still = Snapshot(run, "stillPaused");
    ASSERT_NE(paused, nullptr);
    ASSERT_NE(still, nullptr);
    EXPECT_NE(LabelAt(*still, std::string(kQuitWindow) + "/Panel/Title"), nullptr);
    const json* ballBefore = ObjectAt(*paused, "Ball/Sphere");
    const json* ballAfter = ObjectAt(*still, "Ball/Sphere");
    ASSERT_NE(ballBefore, nullptr);
    ASSERT_NE(ballAfter, nullptr);
    // Compared exactly, without a tolerance, because a frozen ball is projected to the very same
    // numbers each time.
    EXPECT_EQ((*ballBefore)["rect"], (*ballAfter)["rect"]);
}

// A stage with three berries and a goal for them, played without steering: the HUD, the goals and
// the "+1" labels.
TEST(ScreenSnapshot, TheHudShowsProgressGoalsAndRingLabelsAsTheBallRolls) {
    TempDir dir;
    // A snapshot every 4 frames sets the precision of all checks below, including the 8 frames a
    // ring label gets to appear.
    const std::string input =
        dir.Write("input.jsonl", "{\"f\": 30, \"tap\": \"StartGameButton\"}\n" + SnapshotsEvery(40, 400, 4));
    const auto run = RunGame(dir, {"--frames", "402", "--input", input, "--data", E2E::CheckStagesDataDir(),
                                   "--pref-int", "CurrentStage=" + std::to_string(E2E::kThreeBerries)});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto snapshots = run.Events("snapshot");
    ASSERT_FALSE(snapshots.empty());
    const int finished = run.IndexOf("stageFinished");
    // With no finish in the trace, a frame number beyond any in the run stands in, so the loop
    // below then looks at every snapshot.
    const int lastFrame = finished >= 0 ? run.trace[finished]["f"].get<int>() : 1 << 30;

    // The fill grows while the ball rolls.
    const std::string fill = "UI/GameplayWindow/ProgressPanel/ProgressTrack/ProgressFill";
    // -1 means that no fill has been seen yet; it also lets the first width pass the check against
    // shrinking.
    double firstWidth = -1.0, lastWidth = -1.0;
    for (const auto& s : snapshots) {
        // From the finish on the HUD no longer speaks for the rolling ball, so its widths are left
        // out.
        if (s["f"].get<int>() >= lastFrame)
            break;
        if (const json* o = ObjectAt(s, fill)) {
            const double w = (*o)["rect"][2].get<double>();
            if (firstWidth < 0.0)
                firstWidth = w;
            // Half a pixel of slack, so that rounding in the projection does not count as
            // shrinking.
            EXPECT_GE(w + 0.5, lastWidth) << "the fill shrank on frame " << s["f"];
            lastWidth = w;
        }
    }
    ASSERT_GE(firstWidth, 0.0) << "the progress fill was never seen";
    // The fill has to gain more than 100 pixels in all; the check above alone would accept one
    // that never moves.
    EXPECT_GT(lastWidth, firstWidth + 100.0);

    // Every ring label announced is seen on screen within a few frames.
    const auto announcements = run.Events("announcement");
    ASSERT_FALSE(announcements.empty());
    for (const auto& a : announcements) {
        const int at = a["f"].get<int>();
        bool seen = false;
        for (const auto& s : snapshots) {
            const int f = s["f"].get<int>();
            // With a snapshot every 4 frames, these nine frames hold at least two of them: a label
            // announced on frame 101 is looked for on 104 and 108.
            if (f < at || f > at + 8)
                continue;
            // The text alone is not enough, since another label could read the same; it has to be
            // drawn below "Announcements/".
            for (const auto& label : s["labels"])
                if (label["text"] == a["text"] &&
                    label["path"].get<std::string>().rfind("Announcements/", 0) == 0)
                    seen = true;
        }
        EXPECT_TRUE(seen) << "\"" << a["text"] << "\" announced on frame " << at << " was not seen";
    }

    // The goals panel shows each goal's tile and the count still to collect, counting down.
    const std::string count = "UI/GameplayWindow/GoalsArea/GoalWidget/Count";
    // The counts in the order seen, with repeats dropped: 3, 3, 2, 2, 1 is kept as 3, 2, 1.
    std::vector<int> counts;
    for (const auto& s : snapshots)
        if (const json* label = LabelAt(s, count)) {
            EXPECT_NE(ObjectAt(s, "UI/GameplayWindow/GoalsArea/GoalWidget/Icon"), nullptr);
            // std::stoi throws when the label does not start with a number, which fails the test
            // as well.
            const int n = std::stoi((*label)["text"].get<std::string>());
            if (counts.empty() || counts.back() != n)
                counts.push_back(n);
        }
    // With fewer than two counts the loop below would compare nothing and pass.
    ASSERT_GE(counts.size(), 2u) << "the goal count never changed on screen";
    // Each step must go down by exactly one. This needs berries far enough apart that two are not
    // collected between two snapshots.
    for (std::size_t i = 1; i < counts.size(); ++i)
        EXPECT_EQ(counts[i], counts[i - 1] - 1);
}

// The crash is seen: a red flash over the play view that fades within half a second, and the ball's
// burst of pieces where it was, with no trail or sparks left behind the hidden ball.
TEST(ScreenSnapshot, TheCrashFlashesTheScreenAndBurstsTheBall) {
    TempDir dir;
    const std::string input =
        dir.Write("input.jsonl", "{\"f\": 30, \"tap\": \"StartGameButton\"}\n" + SnapshotsEvery(60, 220, 2));
    // This check stage ends in a crash when the ball is not steered, so the script only has to
    // start it.
    const auto run = RunGame(dir, {"--frames", "222", "--input", input, "--data", E2E::CheckStagesDataDir(),
                                   "--pref-int", "CurrentStage=" + std::to_string(E2E::kFloorPlatform)});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json* killed = run.Find("ballKilled");
    ASSERT_NE(killed, nullptr);
    const int kill = (*killed)["f"];
    // Leaves snapshots beyond kill + 30, where the flash and the trail must be gone. A crash on
    // frame 150 is judged for the flash on 150 to 154 and for its absence from 180 on; the fading
    // in between is not judged.
    ASSERT_LT(kill + 40, 220) << "the ball crashed too late for the snapshots";
    bool flashed = false, burst = false;
    for (const auto& s : run.Events("snapshot")) {
        const int f = s["f"];
        const json* flash = ObjectAt(s, "CrashFlash/Flash");
        if (f < kill) {
            EXPECT_EQ(flash, nullptr) << "a flash before the crash, frame " << f;
            EXPECT_NE(ObjectAt(s, "Ball/Sphere"), nullptr) << "frame " << f;
        } else if (f <= kill + 4) {
            ASSERT_NE(flash, nullptr) << "no flash on frame " << f;
            // The lower limit is above the 0.25 that the reduced motion test allows, so the two
            // effects cannot be mistaken for each other.
            EXPECT_GE((*flash)["alpha"].get<double>(), 0.3);
            // The flash covers the whole 1080x1920 screen from its bottom-left corner.
            EXPECT_EQ((*flash)["rect"], (json{0.0, 0.0, 1080.0, 1920.0}));
            flashed = true;
        } else if (f >= kill + 30) {
            EXPECT_EQ(flash, nullptr) << "the flash still shows on frame " << f;
            EXPECT_FALSE(AnythingSeenUnder(s, "Ball/Trail")) << "frame " << f;
        }
        // A separate condition, because these frames overlap both branches above. The crash frame
        // itself is left out. The ball must be hidden in each snapshot, while the sparks need to
        // be seen in only one.
        if (f > kill && f <= kill + 30) {
            EXPECT_EQ(ObjectAt(s, "Ball/Sphere"), nullptr) << "frame " << f;
            burst = burst || ObjectAt(s, "Ball/DeathEffect/Sparks") != nullptr;
        }
    }
    // The flags show that the frames in question were really sampled, not just that no check
    // failed.
    EXPECT_TRUE(flashed);
    EXPECT_TRUE(burst);
}

// A player who reduces motion gets a soft tint, not a sudden bright flash.
TEST(ScreenSnapshot, WithReducedMotionTheCrashOnlyTintsTheScreen) {
    TempDir dir;
    // Every frame is captured, since the strongest alpha is wanted and could fall between two
    // snapshots.
    const std::string input =
        dir.Write("input.jsonl", "{\"f\": 30, \"tap\": \"StartGameButton\"}\n" + SnapshotsEvery(60, 200, 1));
    const auto run = RunGame(
        dir, {"--frames", "202", "--input", input, "--data", E2E::CheckStagesDataDir(), "--pref-int",
              "CurrentStage=" + std::to_string(E2E::kFloorPlatform), "--pref-int", "AssistReduceMotion=1"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.Find("ballKilled"), nullptr);
    // The peak over the whole run; it stays 0 when the flash is never drawn, which the lower limit
    // below catches.
    double strongest = 0.0;
    for (const auto& s : run.Events("snapshot"))
        if (const json* flash = ObjectAt(s, "CrashFlash/Flash"))
            strongest = std::max(strongest, (*flash)["alpha"].get<double>());
    EXPECT_GT(strongest, 0.05) << "no tint at all";
    // Below the 0.3 that the normal flash reaches at least.
    EXPECT_LE(strongest, 0.25);
}

// Runs the same script under three test groups and checks that each flag removes its own feature
// and leaves the other alone.
TEST(ScreenSnapshot, FeatureFlagsRemoveTheShopAndTheTutorial) {
    // In the override the first value switches the tutorial and the second the shop: "1;0" has no
    // shop, "0;1" no tutorial. The field may be called override because C++ reserves that word
    // only in certain places.
    struct Case {
        const char* override;
        bool shop;
        bool tutorial;
    } cases[] = {{"1;1", true, true}, {"1;0", false, true}, {"0;1", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.override);
        // A new directory for each case, so that nothing written by one run reaches the next.
        TempDir dir;
        // Stage 2 shows the tutorial window 1 s after its start (German, to see its texts translated).
        const std::string input = dir.Write("input.jsonl",
                                            "{\"f\": 40, \"snapshot\": \"menu\"}\n"
                                            "{\"f\": 50, \"tap\": \"StartGameButton\"}\n"
                                            "{\"f\": 150, \"snapshot\": \"play\"}\n");
        const auto run =
            RunGame(dir, {"--frames", "155", "--input", input, "--language", "de-de", "--pref-int",
                          "CurrentStage=1", "--pref-str", std::string("overrideTestGroup=") + c.override});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const json* menu = Snapshot(run, "menu");
        const json* play = Snapshot(run, "play");
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(AnythingSeenUnder(*menu, "UI/MainMenuWindow/ShopOpenButton"), c.shop);
        // Null when the window is not shown, which is the expected result for "0;1"; the text is
        // therefore compared only when there is a title.
        const json* title = LabelAt(*play, "PopUps/TutorialWindow/Panel/Title");
        EXPECT_EQ(title != nullptr, c.tutorial);
        if (title) {
            EXPECT_EQ((*title)["text"], "Sammle Steine");
        }
        // Without its window the tutorial step does not freeze the stage.
        bool frozen = false;
        // One freeze anywhere in the run is enough. A step that froze the stage without showing
        // its window would leave the player nothing to press.
        for (const auto& line : run.Events("timeScale"))
            frozen = frozen || line["value"] == 0.0;
        EXPECT_EQ(frozen, c.tutorial);
    }
}

// The translation table's texts in one language (column), each also split at digits so a label
// such as "Level 4" matches the text "Level".
std::set<std::string> TableTexts(const std::string& language) {
    // Read from the shipped data, the same that the game runs on here. Cells are kept whole; a
    // label with a number in it is matched by the caller through WithoutNumbers.
    std::ifstream in(std::string(TILETUBE_DATA_DIR) + "/localisation/Translations.csv");
    std::string line;
    std::getline(in, line);
    std::vector<std::string> header;
    std::stringstream hs(line);
    // A plain split at semicolons with no quoting, so no cell may hold a semicolon or a line
    // break.
    for (std::string cell; std::getline(hs, cell, ';');)
        header.push_back(cell);
    // Column 0 also means "not found": an unknown language yields an empty set, which the caller
    // asserts against.
    std::size_t column = 0;
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == language)
            column = i;
    std::set<std::string> texts;
    while (std::getline(in, line)) {
        std::stringstream ls(line);
        std::vector<std::string> cells;
        for (std::string cell; std::getline(ls, cell, ';');)
            cells.push_back(cell);
        // A row too short to reach the language's column is skipped, so its text counts as missing
        // from the table.
        if (column > 0 && column < cells.size())
            texts.insert(cells[column]);
    }
    return texts;
}

// Whether a code point is a letter of the scripts the table uses (Latin with accents, Cyrillic).
bool IsLetter(char32_t c) {
    // isalpha is asked only about ASCII, as larger values are outside what it accepts. 0xD7 and
    // 0xF7 are the multiplication and division signs, which lie among the accented letters.
    return (c < 0x80 && std::isalpha(static_cast<int>(c))) ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x400 && c <= 0x4FF);
}

// A label needs no translation when it holds no word: no two letters in a row ("12", "+1", "▶").
bool IsNumberOrSymbol(const std::string& text) {
    // Letters in a row so far. "x2" gets to 1 and is reset by the digit, so it needs no
    // translation; "OK" reaches 2 and does. An empty text passes.
    int run = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character tells its length. The shifted mask then keeps the
        // payload bits, 0x1F for two bytes, 0x0F for three, 0x07 for four, and each further byte
        // adds six. For "é", C3 A9: 0x03, then 0x03 << 6 | 0x29 = 0xE9.
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        run = IsLetter(c) ? run + 1 : 0;
        if (run >= 2)
            return false;
    }
    return true;
}

// The text with numbers and the blanks around them removed.
std::string WithoutNumbers(const std::string& text) {
    // Works byte by byte, which is fine for UTF-8, as the bytes of longer characters are not
    // digits. "Level 4" becomes "Level " and is then trimmed to "Level".
    std::string out;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            out += c;
    // A plus sign is trimmed with the blanks, so "+5 Gems" is looked up as "Gems". Only the ends
    // are trimmed; blanks round a number in the middle stay.
    while (!out.empty() && (out.back() == ' ' || out.back() == '+'))
        out.pop_back();
    while (!out.empty() && (out.front() == ' ' || out.front() == '+'))
        out.erase(out.begin());
    return out;
}

// Walks through the screens once per language and looks up each label seen in that language's
// column, so a text left in another language is reported with its path.
TEST(ScreenSnapshot, EveryTextSeenOnTheMainScreensIsInThePlayersLanguage) {
    // The menu, the settings, the shop and the feature window; the game's HUD and its result screen.
    const std::string menus =
        "{\"f\": 40, \"snapshot\": \"feature\"}\n"
        "{\"f\": 50, \"key\": 27}\n"
        "{\"f\": 80, \"snapshot\": \"menu\"}\n"
        "{\"f\": 90, \"tap\": \"SettingsOpenButton\"}\n"
        "{\"f\": 130, \"snapshot\": \"settings\"}\n"
        "{\"f\": 140, \"key\": 27}\n"
        "{\"f\": 170, \"tap\": \"ShopOpenButton\"}\n"
        "{\"f\": 210, \"snapshot\": \"shop\"}\n"
        "{\"f\": 220, \"key\": 27}\n"
        "{\"f\": 250, \"tap\": \"StartGameButton\"}\n"
        "{\"f\": 320, \"snapshot\": \"play\"}\n"
        "{\"f\": 900, \"snapshot\": \"result\"}\n";
    for (const char* language : {"en-us", "de-de", "ru-ru", "fr-fr"}) {
        SCOPED_TRACE(language);
        const std::set<std::string> texts = TableTexts(language);
        ASSERT_FALSE(texts.empty());
        TempDir dir;
        const std::string input = dir.Write("input.jsonl", menus);
        // The back key on frame 50 counts on this stage's feature window being open; with nothing
        // open it would bring up the quit window, and the later taps would meet that.
        const auto run = RunGame(dir, {"--frames", "905", "--input", input, "--language", language,
                                       "--pref-int", "CurrentStage=4"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        int labels = 0;
        const json* result = Snapshot(run, "result");
        ASSERT_NE(result, nullptr);
        // If the stage were still running on frame 900, the result screen's texts would go
        // unchecked without notice.
        EXPECT_TRUE(AnythingSeenUnder(*result, kResultWindow))
            << "the stage had not ended by the last snapshot";
        for (const auto& s : run.Events("snapshot")) {
            for (const auto& label : s["labels"]) {
                const std::string path = label["path"];
                // The publisher SDK's own test advert is not the game's text.
                if (path.rfind("QuorAdvertOverlay/", 0) == 0)
                    continue;
                ++labels;
                const std::string text = label["text"];
                // Three ways to pass: no word in it, the whole text in the table, or the text
                // without its number in the table.
                EXPECT_TRUE(IsNumberOrSymbol(text) || texts.count(text) || texts.count(WithoutNumbers(text)))
                    << s["name"] << ": \"" << text << "\" at " << path << " is not in the translation table";
            }
        }
        // Summed over all snapshots of the run, so that empty label lists cannot pass for
        // translated ones.
        EXPECT_GT(labels, 20);
    }
}

}  // namespace
