// The player's progress and choices, made over several runs of the executable against one settings
// database, come back on the next start: in the store and in what the game shows and does.
#include <gtest/gtest.h>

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

}  // namespace
