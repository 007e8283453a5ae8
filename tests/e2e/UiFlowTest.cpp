/*
 * Drives the real game through its menus with scripted taps and keys, and judges the result from
 * the trace it leaves. A test hands RunGame a scratch folder and a frame limit, then looks up
 * trace lines by event. The index of a line stands for its place in time, so comparing two indexes
 * checks which event came first, while Label reads what the screens show when the run ends. The
 * translation table test needs no trace: it runs the data check alone and reads its output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TraceRun.h"

namespace {

using E2E::RunGame;
using E2E::RunRaw;
using E2E::RunResult;
using E2E::TempDir;

// The text of the active label at path on the exit line; empty when there is none.
std::string Label(const RunResult& run, const std::string& path) {
    // Label texts are taken from the exit line alone. A run that ended without one gives an empty
    // string, so a comparison with the wanted text fails instead of reading a missing key.
    if (run.trace.empty() || run.trace.back()["e"] != "exit")
        return "";
    for (const auto& label : run.trace.back()["labels"])
        if (label["path"] == path)
            return label["text"].get<std::string>();
    return "";
}

// Index of the first window line for path with the given state, or -1.
int WindowLine(const RunResult& run, const std::string& path, bool open) {
    for (std::size_t i = 0; i < run.trace.size(); ++i) {
        const auto& line = run.trace[i];
        // The event is compared first because path and open are read only for window lines:
        // operator[] on a const json object must not be given a key that is absent.
        if (line["e"] == "window" && line["path"] == path && line["open"] == open)
            return static_cast<int>(i);
    }
    return -1;
}

const char* const kStageLabel = "UI/MainMenuWindow/StageBadge/CurrentStageLabel";
const char* const kPlayLabel = "UI/MainMenuWindow/StartArea/StartGameButton/Label";

TEST(UiFlow, MainMenuOpensAtSpawnAndTheStartButtonStartsTheStage) {
    // Stage 6 announces no feature, so no pop-up stands over the menu.
    TempDir dir;
    const std::string input = dir.Write("input.jsonl", "{\"f\": 40, \"tap\": \"StartGameButton\"}\n");
    // The setting counts stages from 0 and the labels count from 1: CurrentStage=5 starts id 5,
    // shown as "Level 6" with "7" as the next stage.
    const auto run = RunGame(dir, {"--frames", "90", "--input", input, "--pref-int", "CurrentStage=5"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const int spawned = run.IndexOf("stageSpawned");
    const int menuOpened = WindowLine(run, "UI/MainMenuWindow", true);
    ASSERT_GE(spawned, 0);
    // This stops the test on failure because menuOpened indexes the trace next, where -1 would be
    // out of range.
    ASSERT_GT(menuOpened, spawned);
    EXPECT_EQ(run.trace[menuOpened]["f"], run.trace[spawned]["f"]);

    const int started = run.IndexOf("stageStarted");
    ASSERT_GT(started, menuOpened);
    EXPECT_EQ(run.trace[started]["id"], 5);
    EXPECT_EQ(run.trace[started]["f"].get<int>(), 41);  // the tap's release frame
    // A missing window line gives -1, which is below started, so these two checks also fail when
    // the change never happens.
    EXPECT_GT(WindowLine(run, "UI/MainMenuWindow", false), started);
    EXPECT_GT(WindowLine(run, "UI/GameplayWindow", true), started);

    EXPECT_EQ(Label(run, kStageLabel), "Level 6");
    EXPECT_EQ(Label(run, "UI/GameplayWindow/ProgressPanel/NextStageBadge/NextStageLabel"), "7");
}

TEST(UiFlow, TheDeviceLanguageShowsOnTheFirstFrameOfTheScreens) {
    TempDir dir;
    // The screens load on frame 2: stop right after it.
    const auto run = RunGame(dir, {"--frames", "3", "--language", "de-de"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_GE(run.IndexOf("sceneLoaded", "name", "UI"), 0);
    EXPECT_EQ(run.trace[run.IndexOf("sceneLoaded", "name", "UI")]["f"], 2);
    EXPECT_EQ(Label(run, kPlayLabel), "Spielen");
    EXPECT_EQ(Label(run, kStageLabel), "Level 1");
    // No input opens the settings or quit window in this run, so their labels have to be
    // translated before either is shown.
    EXPECT_EQ(Label(run, "PopUps/SettingsWindow/Panel/LanguageRow/CurrentLanguagePlate/CurrentLanguageLabel"),
              "Deutsch");
    EXPECT_EQ(Label(run, "PopUps/QuitGameWindow/Panel/QuitGameButton/Label"), "Beenden");
    EXPECT_EQ(run.trace.back()["prefs"]["LANG"], "de-de");

    // A stored choice wins over the device.
    TempDir again;
    // This run has its own settings in memory, so the stored language comes from --pref-str and
    // not from the run above.
    const auto stored = RunGame(again, {"--frames", "4", "--language", "de-de", "--pref-str", "LANG=ru-ru"});
    EXPECT_EQ(Label(stored, kPlayLabel), "Играть");
}

TEST(UiFlow, SettingsOpenThePrivacyPageInTheBrowser) {
    TempDir dir;
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 30, \"tap\": \"SettingsOpenButton\"}\n"
                                        "{\"f\": 60, \"tap\": \"PrivacyPolicyButton\"}\n"
                                        "{\"f\": 70, \"tap\": \"NextLanguageButton\"}\n");
    const auto run = RunGame(dir, {"--frames", "100", "--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(WindowLine(run, "PopUps/SettingsWindow", true), 0);
    const int opened = run.IndexOf("openUrl");
    ASSERT_GE(opened, 0) << run.output;
    // The expected address is read from the shipped settings, so a changed link needs no change
    // here.
    std::ifstream links(std::string(TILETUBE_DATA_DIR) + "/ui/SettingsLinks.json");
    const auto config = nlohmann::json::parse(links);
    EXPECT_EQ(run.trace[opened]["url"], config["privacyPolicyUrl"]);
    // The language buttons switch every label at once and store the choice.
    EXPECT_EQ(Label(run, kPlayLabel), "Spielen");
    EXPECT_EQ(run.trace.back()["prefs"]["LANG"], "de-de");
}

TEST(UiFlow, BackKeyOpensTheQuitWindowOnTheMenuAndItsButtonQuits) {
    TempDir dir;
    // The key acts on its own frame, 30, while the tap acts on its release one frame later: the
    // tap at 60 quits at 61.
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 30, \"key\": 27}\n"
                                        "{\"f\": 60, \"tap\": \"QuitGameButton\"}\n");
    const auto run = RunGame(dir, {"--frames", "300", "--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int quitOpened = WindowLine(run, "PopUps/QuitGameWindow", true);
    ASSERT_GE(quitOpened, 0);
    EXPECT_EQ(run.trace[quitOpened]["f"], 30);
    const int quit = run.IndexOf("quit");
    ASSERT_GT(quit, quitOpened);
    EXPECT_EQ(run.trace[quit]["f"], 61);
    EXPECT_LT(run.trace.back()["f"].get<int>(), 100);  // the game ended there, not at the frame limit
}

TEST(UiFlow, BackKeyOnOpenSettingsClosesThemAndLeavesTheQuitWindowShut) {
    TempDir dir;
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 30, \"tap\": \"SettingsOpenButton\"}\n"
                                        "{\"f\": 60, \"key\": 27}\n");
    const auto run = RunGame(dir, {"--frames", "90", "--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int settingsOpened = WindowLine(run, "PopUps/SettingsWindow", true);
    // Without this stop, an index of -1 would let the next check pass on a closing line alone.
    ASSERT_GE(settingsOpened, 0);
    EXPECT_GT(WindowLine(run, "PopUps/SettingsWindow", false), settingsOpened);
    EXPECT_EQ(WindowLine(run, "PopUps/QuitGameWindow", true), -1);
}

TEST(UiFlow, ABrokenTranslationTableIsRefusedWithItsLine) {
    TempDir dir;
    const std::string copy = dir.File("data");
    std::filesystem::copy(TILETUBE_DATA_DIR, copy, std::filesystem::copy_options::recursive);
    std::ofstream(copy + "/localisation/Translations.csv", std::ios::binary)
        << "KEY;en-us;de-de\nPLAY;Play;Spielen\nQUIT;Quit";
    const auto broken = RunRaw({"--check-data", "--data", copy});
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.output.find(
                  "localisation/TranslationConfig.json: translationCSV: localisation/Translations.csv "
                  "line 3: \"QUIT\" has 2 fields, expected 3"),
              std::string::npos)
        << broken.output;
}

}  // namespace
