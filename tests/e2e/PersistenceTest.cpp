// The player's progress and choices, made over several runs of the executable against one settings
// database, come back on the next start: in the store and in what the game shows and does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TraceRun.h"

namespace {

using E2E::RunGame;
using E2E::RunResult;
using E2E::TempDir;
using nlohmann::json;

std::string Label(const RunResult& run, const std::string& path) {
    for (const auto& label : run.trace.back()["labels"])
        if (label["path"] == path)
            return label["text"];
    return "<no label " + path + ">";
}

// A device with haptics, so that the haptics switch starts on unless a stored choice says otherwise.
RunResult Play(const TempDir& dir, const std::string& taps, int frames, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--haptics-supported", "--frames", std::to_string(frames), "--input",
                                     dir.Write("input.jsonl", taps)};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunGame(dir, args, dir.File("prefs.sqlite"));
}

TEST(Persistence, GoldStageItemsLanguageAndSwitchesSurviveRestarts) {
    TempDir dir;
    // Run 1: buy the first trail after the default (300) and keep it selected.
    const auto shop = Play(dir,
                           "{\"f\": 30, \"tap\": \"ShopOpenButton\"}\n"
                           "{\"f\": 60, \"tap\": \"PurchaseButton\"}\n",
                           90, {"--pref-int", "Gold_Amount=1500"});
    ASSERT_EQ(shop.exitCode, 0) << shop.output;
    ASSERT_EQ(shop.trace.back()["prefs"]["Gold_Amount"], 1200) << "the purchase did not happen";
    // Run 2: win stage 0 (steered through its gap), +100 gold and on to stage id 1.
    const auto stage = Play(dir, E2E::WinFirstStageInput(30), 600);
    ASSERT_EQ(stage.exitCode, 0) << stage.output;
    ASSERT_GE(stage.IndexOf("stageFinished", "success", true), 0) << "stage 0 was not won";
    // Run 3: the three switches off and the next language.
    const auto settings = Play(dir,
                               "{\"f\": 30, \"tap\": \"SettingsOpenButton\"}\n"
                               "{\"f\": 60, \"tap\": \"MusicEnabledToggle\"}\n"
                               "{\"f\": 90, \"tap\": \"SfxEnabledToggle\"}\n"
                               "{\"f\": 120, \"tap\": \"ToggleHapticsButton\"}\n"
                               "{\"f\": 150, \"tap\": \"NextLanguageButton\"}\n",
                               180);
    ASSERT_EQ(settings.exitCode, 0) << settings.output;
    const json stored = settings.trace.back()["prefs"];

    // Run 4: only a button press, to see whether it buzzes.
    const auto next = Play(dir, "{\"f\": 30, \"tap\": \"SettingsOpenButton\"}\n", 60);
    ASSERT_EQ(next.exitCode, 0) << next.output;
    const json& prefs = next.trace.back()["prefs"];
    EXPECT_EQ(prefs["Gold_Amount"], 1300);
    EXPECT_EQ(prefs["CurrentStage"], 1);
    EXPECT_EQ(prefs["UnlockedItems"], ";classic;flame;");
    EXPECT_EQ(prefs["None_Selected"], "flame");
    EXPECT_EQ(prefs["LANG"], "de-de");
    EXPECT_EQ(prefs["MusicEnabled"], 0);
    EXPECT_EQ(prefs["SfxEnabled"], 0);
    EXPECT_EQ(prefs["HapticsEnabled"], 0);
    EXPECT_EQ(prefs, stored);
    // Starting up writes nothing that differs from what is stored.
    for (const auto& write : next.Events("pref"))
        EXPECT_EQ(write["value"], stored[write["key"].get<std::string>()]) << write.dump();

    // What the restarted game does with it.
    const json* spawned = next.Find("stageSpawned");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ((*spawned)["id"], 1);
    EXPECT_EQ(Label(next, "UI/MainMenuWindow/StageBadge/CurrentStageLabel"), "Level 2");
    EXPECT_EQ(Label(next, "UI/MainMenuWindow/MainMenuGold/Amount"), "1300");
    EXPECT_EQ(
        Label(next, "PopUps/SettingsWindow/Panel/LanguageRow/CurrentLanguagePlate/CurrentLanguageLabel"),
        "Deutsch");
    bool musicMuted = false;
    bool sfxMuted = false;
    for (const auto& mute : next.Events("mute")) {
        // Muted from the start, and never unmuted.
        EXPECT_EQ(mute["muted"], true) << mute.dump();
        musicMuted = musicMuted || mute["source"] == "music";
        sfxMuted = sfxMuted || mute["source"] == "sfx";
    }
    EXPECT_TRUE(musicMuted);
    EXPECT_TRUE(sfxMuted);
    ASSERT_GE(next.IndexOf("window", "path", "PopUps/SettingsWindow"), 0) << "the tap missed its button";
    EXPECT_TRUE(next.Events("haptic").empty());
}

// Stage 3 announces a feature when it is spawned. Closed, by its button or by the back key, it has been
// read and is not shown at the next launch; a run that ends with it still open shows it again.
TEST(Persistence, AFeatureWindowClosedByItsButtonOrTheBackKeyIsNotShownAgain) {
    const char* feature = "PopUps/FeatureUnlockWindow";
    struct Case {
        const char* name;
        const char* close;  // input lines of the first run
        bool shownAgain;
    } cases[] = {
        {"button", "{\"f\": 60, \"tap\": \"OkButton\"}\n", false},
        {"back key", "{\"f\": 60, \"key\": 27}\n", false},
        {"left open", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto first = Play(dir, c.close, 90, {"--pref-int", "CurrentStage=2"});
        ASSERT_EQ(first.exitCode, 0) << first.output;
        ASSERT_GE(first.IndexOf("window", "path", feature), 0) << "the feature was not announced";
        const auto second = Play(dir, "{\"f\": 60, \"snapshot\": \"menu\"}\n", 62);
        ASSERT_EQ(second.exitCode, 0) << second.output;
        EXPECT_EQ(second.IndexOf("window", "path", feature) >= 0, c.shownAgain);
        const json* menu = second.Find("snapshot");
        ASSERT_NE(menu, nullptr);
        bool seen = false;
        for (const auto& label : (*menu)["labels"])
            seen = seen || label["path"].get<std::string>().rfind(feature, 0) == 0;
        EXPECT_EQ(seen, c.shownAgain);
    }
}

// The text of a label the player sees in a snapshot, or empty.
std::string SeenText(const RunResult& run, const std::string& snapshot, const std::string& path) {
    for (const auto& line : run.Events("snapshot"))
        if (line["name"] == snapshot)
            for (const auto& label : line["labels"])
                if (label["path"] == path)
                    return label["text"];
    return "";
}

// Another program (or a first copy of the game) holds the settings file: this copy starts on the
// stored progress, plays with its changes in memory, says so on screen, and leaves the file as it was.
TEST(Persistence, ASecondCopyPlaysOnInMemoryAndSaysSo) {
    TempDir dir;
    const std::string prefs = dir.File("prefs.sqlite");
    ASSERT_EQ(RunGame(dir, {"--frames", "5", "--pref-int", "Gold_Amount=500"}, prefs).exitCode, 0);
    const int lock = ::open(prefs.c_str(), O_RDWR);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const std::string input = dir.Write("input.jsonl", "{\"f\": 60, \"snapshot\": \"start\"}\n");
    const RunResult second = RunGame(dir, {"--frames", "70", "--input", input}, prefs);
    const RunResult secondWithGold = RunGame(dir, {"--frames", "5", "--pref-int", "Gold_Amount=9"}, prefs);
    ::close(lock);
    ASSERT_EQ(second.exitCode, 0) << second.output.substr(0, 2000);
    EXPECT_EQ(Label(second, "UI/MainMenuWindow/MainMenuGold/Amount"), "500");
    EXPECT_EQ(SeenText(second, "start", "StorageNotice/Panel/Label"),
              "The game is open elsewhere: progress here is not saved");
    ASSERT_EQ(secondWithGold.exitCode, 0);
    EXPECT_EQ(secondWithGold.trace.back()["prefs"]["Gold_Amount"], 9);
    const RunResult after = RunGame(dir, {"--frames", "5"}, prefs);
    EXPECT_EQ(after.trace.back()["prefs"]["Gold_Amount"], 500);
}

// Two options naming one file (directly, through a link, or by two hard links) would write over each
// other: the run is refused before anything is written, and the settings keep what they held.
TEST(Persistence, OptionsNamingOneFileAreRefused) {
    TempDir dir;
    const std::string prefs = dir.File("prefs.sqlite");
    ASSERT_EQ(RunGame(dir, {"--frames", "5", "--pref-int", "CurrentStage=5"}, prefs).exitCode, 0);
    std::filesystem::create_symlink(prefs, dir.File("link.sqlite"));
    std::filesystem::create_hard_link(prefs, dir.File("hard.sqlite"));
    const std::string input = dir.Write("input.jsonl", "{\"f\": 1, \"key\": 27}\n");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"--trace", prefs, "--prefs", prefs}, "--trace and --prefs name one file"},
        {{"--trace", dir.File("link.sqlite"), "--prefs", prefs}, "--trace and --prefs name one file"},
        {{"--trace", dir.path() + "/./hard.sqlite", "--prefs", prefs}, "--trace and --prefs name one file"},
        {{"--prefs", input, "--input", input}, "--prefs and --input name one file"},
        {{"--trace", input, "--input", input, "--prefs", ":memory:"}, "--trace and --input name one file"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--frames", "5"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult run = E2E::RunRaw(args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output.substr(0, 1000);
    }
    EXPECT_EQ(RunGame(dir, {"--frames", "5"}, prefs).trace.back()["prefs"]["CurrentStage"], 5);
    EXPECT_EQ(E2E::ReadText(input), "{\"f\": 1, \"key\": 27}\n");
}

}  // namespace
