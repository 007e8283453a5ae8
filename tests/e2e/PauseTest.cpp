#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TraceRun.h"

// Pauses on the shipped game: whatever holds play (a window, a tutorial card, an advert, the
// game being taken away) the ball stands, steering does nothing, and play goes on only when the
// last of them is gone, behind a card or a countdown the player sees.
namespace {

using E2E::RunGame;
using E2E::RunResult;
using E2E::TempDir;
using nlohmann::json;

// Shipped stage 6 (id 5): no tutorial step and no feature window stand over its start, and rolled
// straight the ball crashes on a ring.
const char* const kPlainStage = "CurrentStage=5";

std::string Line(int frame, const std::string& rest) {
    return "{\"f\": " + std::to_string(frame) + ", " + rest + "}\n";
}

const json* Snapshot(const RunResult& run, const std::string& name) {
    for (const auto& line : run.trace)
        if (line["e"] == "snapshot" && line["name"] == name)
            return &line;
    return nullptr;
}

// The ball's screen rectangle in a snapshot ([x, y, w, h]); null when the ball is not seen.
const json* BallRect(const RunResult& run, const std::string& snapshot) {
    const json* s = Snapshot(run, snapshot);
    if (!s)
        return nullptr;
    for (const auto& o : (*s)["objects"])
        if (o["path"] == "Ball/Sphere")
            return &o["rect"];
    return nullptr;
}

// The text seen at a label path in a snapshot; empty when it is not seen.
std::string LabelText(const RunResult& run, const std::string& snapshot, const std::string& path) {
    const json* s = Snapshot(run, snapshot);
    if (!s)
        return "";
    for (const auto& l : (*s)["labels"])
        if (l["path"] == path)
            return l["text"].get<std::string>();
    return "";
}

// Frame of the first trace line of event e whose field has value; -1 when there is none.
int FrameOf(const RunResult& run, const std::string& e, const std::string& field = "",
            const json& value = nullptr) {
    const int i = run.IndexOf(e, field, value);
    return i < 0 ? -1 : run.trace[static_cast<std::size_t>(i)]["f"].get<int>();
}

int WindowFrame(const RunResult& run, const std::string& path, bool open) {
    for (const auto& line : run.trace)
        if (line["e"] == "window" && line["path"] == path && line["open"] == open)
            return line["f"].get<int>();
    return -1;
}

// Frame on which a pause reason was held (or released); -1 when never.
int PauseFrame(const RunResult& run, const std::string& reason, bool held) {
    for (const auto& line : run.trace)
        if (line["e"] == "pause" && line["reason"] == reason && line["state"] == (held ? "held" : "released"))
            return line["f"].get<int>();
    return -1;
}

int MusicPausedFrame(const RunResult& run, bool paused) {
    for (const auto& line : run.trace)
        if (line["e"] == "music" && line.contains("paused") && line["paused"] == paused)
            return line["f"].get<int>();
    return -1;
}

double CentreX(const json& rect) {
    return rect[0].get<double>() + rect[2].get<double>() / 2.0;
}

const char* const kQuitWindow = "PopUps/QuitGameWindow";
const char* const kCountdown = "PopUps/ResumeCountdown/Dial/Seconds";
const char* const kCard = "PopUps/TapToGoOnCard/Panel/Label";

// Under the quit window a finger dragged over its backdrop steers nothing, the music is held, and
// the press stays the window's after "back" closes it; play comes back after the countdown.
TEST(Pause, TheQuitWindowHoldsTheBallTheMusicAndThePressOnItsBackdrop) {
    TempDir dir;
    const std::string input = dir.Write(
        "input.jsonl",
        Line(40, "\"tap\": \"StartGameButton\"") + Line(100, "\"key\": 27") +
            Line(105, "\"snapshot\": \"quit\"") + Line(110, "\"pointer\": \"down\", \"x\": 540, \"y\": 300") +
            Line(115, "\"pointer\": \"move\", \"x\": 940, \"y\": 420") +
            Line(150, "\"snapshot\": \"dragged\"") + Line(160, "\"key\": 27") +
            Line(170, "\"snapshot\": \"countdown\"") +
            Line(240, "\"pointer\": \"move\", \"x\": 140, \"y\": 420") +
            Line(250, "\"snapshot\": \"after\"") + Line(260, "\"pointer\": \"up\", \"x\": 140, \"y\": 420"));
    const auto run = RunGame(dir, {"--frames", "270", "--input", input, "--pref-int", kPlainStage});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(WindowFrame(run, kQuitWindow, true), 100);
    EXPECT_EQ(PauseFrame(run, "quitWindow", true), 100);
    EXPECT_EQ(MusicPausedFrame(run, true), 100);
    const json* before = BallRect(run, "quit");
    const json* dragged = BallRect(run, "dragged");
    ASSERT_NE(before, nullptr);
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(*before, *dragged) << "a drag under the quit window moved the ball";

    // Closed on 160: a second of countdown over the tube, then time and music go on.
    EXPECT_EQ(PauseFrame(run, "quitWindow", false), 160);
    EXPECT_EQ(LabelText(run, "countdown", kCountdown), "1");
    EXPECT_EQ(*BallRect(run, "countdown"), *before);
    EXPECT_EQ(PauseFrame(run, "countdown", false), 220);
    EXPECT_EQ(MusicPausedFrame(run, false), 220);
    // The finger that went down on the backdrop still steers nothing once play is back.
    const json* after = BallRect(run, "after");
    ASSERT_NE(after, nullptr);
    EXPECT_NEAR(CentreX(*after), CentreX(*before), 8.0) << "the press on the window's backdrop steered";
    EXPECT_NE((*after)[1], (*before)[1]) << "the ball did not roll on";
    // Nothing hit the ball while play was held; rolled straight on, it may meet the stage's first wall.
    const int killed = FrameOf(run, "ballKilled");
    EXPECT_TRUE(killed == -1 || killed > 250) << "ball killed on frame " << killed;
}

// A tutorial card with its dim over the tube: a drag beside its button moves nothing.
TEST(Pause, ATutorialCardHoldsTheBallAgainstADrag) {
    TempDir dir;
    // The first stage's hint shows 0.6 s after the start.
    const std::string input = dir.Write(
        "input.jsonl", Line(60, "\"tap\": \"StartGameButton\"") + Line(105, "\"snapshot\": \"card\"") +
                           Line(110, "\"pointer\": \"down\", \"x\": 540, \"y\": 1700") +
                           Line(114, "\"pointer\": \"move\", \"x\": 940, \"y\": 1800") +
                           Line(140, "\"snapshot\": \"dragged\"") +
                           Line(145, "\"pointer\": \"up\", \"x\": 940, \"y\": 1800"));
    const auto run = RunGame(dir, {"--frames", "150", "--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int shown = WindowFrame(run, "PopUps/TutorialWindow", true);
    ASSERT_GT(shown, 60);
    ASSERT_LT(shown, 105);
    EXPECT_EQ(PauseFrame(run, "tutorialCard", true), shown);
    const json* card = BallRect(run, "card");
    const json* dragged = BallRect(run, "dragged");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(*card, *dragged) << "a drag under the tutorial card moved the ball";
    EXPECT_EQ(PauseFrame(run, "tutorialCard", false), -1);
}

// The shipped plain stage rolled straight: the frame the ball crashes, and the run.
RunResult CrashRun(const TempDir& dir, const std::string& extra, int frames) {
    const std::string input = dir.Write("crash.jsonl", Line(40, "\"tap\": \"StartGameButton\"") + extra);
    return RunGame(dir, {"--frames", std::to_string(frames), "--input", input, "--pref-int", kPlainStage,
                         "--pref-int", "Quor_InterstitialGraceOver=1"});
}

// Between a crash and its result the back key opens nothing: the result follows on time, alone.
// An advert after it holds the game and the music while it stands.
TEST(Pause, BackInTheWaitAfterACrashOpensNothingAndTheAdvertHoldsTheMusic) {
    TempDir dir;
    const auto first = CrashRun(dir, "", 900);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const int crash = FrameOf(first, "ballKilled");
    ASSERT_GT(crash, 0) << "the plain stage no longer crashes rolled straight";
    const int result = FrameOf(first, "stageFinished");
    EXPECT_EQ(PauseFrame(first, "finishWait", true), crash);
    EXPECT_EQ(result, crash + 73);  // the 1.2 s wait

    // The advert asked for at the finish stands 2 s: game and music held, let go when it ends.
    ASSERT_EQ(FrameOf(first, "interstitial"), result);
    const int held = PauseFrame(first, "advert", true);
    const int released = PauseFrame(first, "advert", false);
    EXPECT_EQ(held, result);
    EXPECT_GT(released, held + 100);
    EXPECT_EQ(MusicPausedFrame(first, true), held);
    EXPECT_EQ(MusicPausedFrame(first, false), released);

    const auto back =
        CrashRun(dir, Line(crash + 10, "\"key\": 27") + Line(crash + 40, "\"key\": 27"), result + 20);
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_EQ(FrameOf(back, "ballKilled"), crash);
    EXPECT_EQ(WindowFrame(back, kQuitWindow, true), -1) << "the quit window opened over the crash";
    EXPECT_EQ(FrameOf(back, "stageFinished"), result);
    EXPECT_EQ(WindowFrame(back, "UI/StageFinishedWindow", true), result);
}

// Back on the very frame a tutorial step appears: the quit window and the card both stand, and
// ending the card leaves the stage frozen under the quit window.
TEST(Pause, EndingATutorialCardUnderTheQuitWindowLeavesTheStageFrozen) {
    TempDir dir;
    // Stage 2 shows its tutorial window 1 s after the start; its button sits at the bottom centre of
    // the panel.
    const std::string start = dir.Write("start.jsonl", Line(40, "\"tap\": \"StartGameButton\""));
    const auto probe = RunGame(dir, {"--frames", "200", "--input", start, "--pref-int", "CurrentStage=1"});
    ASSERT_EQ(probe.exitCode, 0) << probe.output;
    const int card = WindowFrame(probe, "PopUps/TutorialWindow", true);
    ASSERT_GT(card, 40);

    const std::string input =
        dir.Write("input.jsonl", Line(40, "\"tap\": \"StartGameButton\"") + Line(card, "\"key\": 27") +
                                     Line(card + 30, "\"pointer\": \"down\", \"x\": 540, \"y\": 570") +
                                     Line(card + 31, "\"pointer\": \"up\", \"x\": 540, \"y\": 570") +
                                     Line(card + 40, "\"snapshot\": \"ended\"") +
                                     Line(card + 240, "\"snapshot\": \"later\""));
    const auto run = RunGame(
        dir, {"--frames", std::to_string(card + 250), "--input", input, "--pref-int", "CurrentStage=1"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(WindowFrame(run, kQuitWindow, true), card);
    EXPECT_EQ(WindowFrame(run, "PopUps/TutorialWindow", true), card);
    EXPECT_EQ(PauseFrame(run, "tutorialCard", false), card + 31);
    EXPECT_GE(PauseFrame(run, "quitWindow", false), card + 249);  // only as the game ends
    for (const auto& line : run.Events("timeScale"))
        EXPECT_EQ(line["value"], 0.0) << "time ran on frame " << line["f"] << " under the quit window";
    const json* ended = BallRect(run, "ended");
    const json* later = BallRect(run, "later");
    ASSERT_NE(ended, nullptr);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(*ended, *later);
    EXPECT_EQ(FrameOf(run, "ballKilled"), -1);
}

// Taken away in play (page hidden, phone sideways, context lost, window minimised): the stage
// stands, and when the game is back it waits behind "Tap to go on"; the tap starts the countdown.
TEST(Pause, AnInterruptionInPlayWaitsForATapAndTheCountdown) {
    for (const char* interruption : {"pageHidden", "sideways", "contextLost", "minimised"}) {
        SCOPED_TRACE(interruption);
        TempDir dir;
        const std::string name = std::string("\"interruption\": \"") + interruption + "\"";
        const std::string input =
            dir.Write("input.jsonl",
                      Line(40, "\"tap\": \"StartGameButton\"") + Line(100, name + ", \"on\": true") +
                          Line(105, "\"snapshot\": \"away\"") + Line(130, name + ", \"on\": false") +
                          Line(250, "\"snapshot\": \"card\"") + Line(260, "\"tap\": \"TapToGoOnCard\"") +
                          Line(290, "\"snapshot\": \"countdown\"") + Line(340, "\"snapshot\": \"after\""));
        const auto run = RunGame(dir, {"--frames", "350", "--input", input, "--pref-int", kPlainStage});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const int away = PauseFrame(run, interruption, true);
        ASSERT_GE(away, 99);
        EXPECT_EQ(MusicPausedFrame(run, true), away);
        // Back, but not playing: the card holds the stage until it is tapped.
        const int back = PauseFrame(run, interruption, false);
        EXPECT_EQ(PauseFrame(run, "tapToGoOn", true), back);
        EXPECT_EQ(LabelText(run, "card", kCard), "Tap to go on");
        const json* before = BallRect(run, "away");
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(*BallRect(run, "card"), *before);
        const int tapped = PauseFrame(run, "tapToGoOn", false);
        EXPECT_EQ(tapped, 261);
        EXPECT_EQ(LabelText(run, "countdown", kCountdown), "1");
        EXPECT_EQ(*BallRect(run, "countdown"), *before);
        EXPECT_EQ(PauseFrame(run, "countdown", false), tapped + 59);
        EXPECT_EQ(MusicPausedFrame(run, false), tapped + 59);
        EXPECT_NE(*BallRect(run, "after"), *before) << "play did not go on";
        EXPECT_EQ(FrameOf(run, "ballKilled"), -1);
        EXPECT_EQ(FrameOf(run, "stageFinished"), -1);
    }
}

// In the menu an interruption only holds the music while it lasts: nothing waits for a tap.
TEST(Pause, AnInterruptionInTheMenuEndsWithoutACard) {
    TempDir dir;
    const std::string input =
        dir.Write("input.jsonl", Line(30, "\"interruption\": \"pageHidden\", \"on\": true") +
                                     Line(60, "\"interruption\": \"pageHidden\", \"on\": false") +
                                     Line(70, "\"tap\": \"StartGameButton\""));
    const auto run = RunGame(dir, {"--frames", "90", "--input", input, "--pref-int", kPlainStage});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(MusicPausedFrame(run, true), 29);
    EXPECT_GE(MusicPausedFrame(run, false), 59);
    EXPECT_EQ(PauseFrame(run, "tapToGoOn", true), -1);
    EXPECT_EQ(PauseFrame(run, "countdown", true), -1);
    EXPECT_EQ(FrameOf(run, "stageStarted"), 71);
}

}  // namespace
