// The first tutorial card speaks of the device the player pressed last: a finger, the mouse, the
// keys or a pad, in every language, and follows a change of device while it shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TraceRun.h"

namespace {

const char* const kBody = "PopUps/TutorialWindow/Panel/Body";
const char* const kHand = "PopUps/TutorialWindow/Panel/Hand";

std::string DeviceLine(int frame, const std::string& rest) {
    return "{\"f\": " + std::to_string(frame) + ", " + rest + "}\n";
}

const nlohmann::json* CardLabel(const nlohmann::json& snapshot, const std::string& path) {
    for (const auto& label : snapshot["labels"])
        if (label.value("path", "") == path)
            return &label;
    return nullptr;
}

// A hand that shows the slide is drawn (a rectangle with room in it): the card's, or the one on the
// steering hint under the holders.
bool HandShows(const nlohmann::json& snapshot, const std::string& path = kHand) {
    for (const auto& object : snapshot["objects"])
        if (object.value("path", "") == path)
            return object["rect"][2].get<float>() > 1.0f && object["rect"][3].get<float>() > 1.0f;
    return false;
}

// Each device starts the first stage its own way; the card that follows names that device.
TEST(TutorialDevice, TheCardNamesTheDeviceThatStartedTheStage) {
    struct Case {
        const char* device;
        std::string start;  // the script's lines that press Play
        const char* says;   // words only that device's text holds
        bool hand;          // the sliding hand shows
    };
    const Case cases[] = {
        {"finger", DeviceLine(30, "\"tap\": \"StartGameButton\""), "Press anywhere", true},
        {"mouse", DeviceLine(30, "\"tap\": \"StartGameButton\", \"device\": \"mouse\""), "mouse button",
         true},
        // Tab brings the focus onto Play, Enter presses it.
        {"keys", DeviceLine(30, "\"key\": 9") + DeviceLine(32, "\"key\": 13"), "Right arrow", false},
        // A pad's A button: the first press brings the focus, the second presses Play.
        {"pad",
         DeviceLine(30, "\"key\": 13, \"device\": \"pad\"") +
             DeviceLine(32, "\"key\": 13, \"device\": \"pad\""),
         "left stick", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        E2E::TempDir dir;
        const std::string input =
            dir.Write("input.jsonl", c.start + DeviceLine(110, "\"snapshot\": \"card\""));
        const auto run = E2E::RunGame(dir, {"--frames", "115", "--input", input});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_EQ(run.Events("stageStarted").size(), 1u);
        const auto snapshots = run.Events("snapshot");
        ASSERT_EQ(snapshots.size(), 1u);
        const auto* body = CardLabel(snapshots[0], kBody);
        ASSERT_TRUE(body) << "no tutorial card";
        const std::string text = (*body)["text"];
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_TRUE((*body)["fits"].get<bool>()) << text;
        EXPECT_EQ(HandShows(snapshots[0]), c.hand);
        EXPECT_EQ(HandShows(snapshots[0], "UI/GameplayWindow/SteerHint/Hand"), c.hand);
    }
}

// With the card open the player takes up the keys, a pad, the mouse: the body changes each time, to
// a text of its own that fits the card, in every language.
TEST(TutorialDevice, TheOpenCardFollowsEachNewDeviceInEveryLanguage) {
    const std::string input =
        DeviceLine(30, "\"tap\": \"StartGameButton\"") + DeviceLine(100, "\"snapshot\": \"finger\"") +
        DeviceLine(102, "\"key\": 275") + DeviceLine(104, "\"snapshot\": \"keys\"") +
        DeviceLine(106, "\"key\": 274, \"device\": \"pad\"") + DeviceLine(108, "\"snapshot\": \"pad\"") +
        // A press on the dim outside the card: no button, but the mouse is in the player's hand.
        DeviceLine(110, "\"pointer\": \"down\", \"x\": 60, \"y\": 1700, \"device\": \"mouse\"") +
        DeviceLine(111, "\"pointer\": \"up\", \"x\": 60, \"y\": 1700") +
        DeviceLine(114, "\"snapshot\": \"mouse\"");
    for (const char* language : {"en-us", "de-de", "ru-ru", "fr-fr", "es-es", "pt-br"}) {
        SCOPED_TRACE(language);
        E2E::TempDir dir;
        const auto run = E2E::RunGame(
            dir, {"--frames", "118", "--input", dir.Write("input.jsonl", input), "--language", language});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto snapshots = run.Events("snapshot");
        ASSERT_EQ(snapshots.size(), 4u);
        std::set<std::string> texts;
        for (const auto& snapshot : snapshots) {
            SCOPED_TRACE(snapshot.value("name", ""));
            const auto* body = CardLabel(snapshot, kBody);
            ASSERT_TRUE(body) << "the card closed";
            const std::string text = (*body)["text"];
            EXPECT_EQ(text.find("TUTORIAL_"), std::string::npos) << "untranslated: " << text;
            EXPECT_TRUE((*body)["fits"].get<bool>()) << text;
            texts.insert(text);
        }
        EXPECT_EQ(texts.size(), 4u) << "two devices read the same text";
    }
}

}  // namespace
