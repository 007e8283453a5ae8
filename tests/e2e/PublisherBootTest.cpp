/*
 * Runs the real game executable headless and checks how its remote feature flags are settled at
 * boot: by a fetch, by a time-out or by a stored override. Each test makes a scratch directory,
 * usually fills it with a data copy whose SDK config sets the fetch delay and remote values, and
 * runs the game once per case. The run comes back as parsed trace lines, and the helpers search
 * them for events, log texts and the version label. Order is judged by position in the trace, so
 * the flags event must stand before the Core scene load.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TraceRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the game headless and returns its trace lines.
std::vector<json> RunGame(const fs::path& dir, const std::string& extraArgs, int frames = 400) {
    const fs::path trace = dir / "trace.jsonl";
    // The command goes through a shell, so extraArgs must carry its own quoting: an override such
    // as 0;1 needs single quotes, or the semicolon would end the command.
    const std::string command = std::string(TILETUBE_EXE) + " --headless --frames " + std::to_string(frames) +
                                " --trace " + trace.string() + " " + extraArgs + " 2>/dev/null";
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. After a failed run the trace is still read, and a file that cannot be
    // opened gives an empty vector.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<json> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        lines.push_back(json::parse(line));
    return lines;
}

// Gives the position of the first matching line, or -1 if there is none; an empty name matches
// any. Callers assert that the result is not negative before indexing with it.
int IndexOf(const std::vector<json>& lines, const std::string& event, const std::string& name = "") {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i]["e"] == event && (name.empty() || lines[i].value("name", "") == name))
            return static_cast<int>(i);
    return -1;
}

// The text must match in full. The event is tested first, so level and text are looked up on log
// lines alone.
bool HasLog(const std::vector<json>& lines, const std::string& level, const std::string& text) {
    for (const json& l : lines)
        if (l["e"] == "log" && l["level"] == level && l["text"] == text)
            return true;
    return false;
}

bool HasLogStarting(const std::vector<json>& lines, const std::string& prefix) {
    // rfind with start position 0 can match only at the very beginning, which makes it a prefix
    // test.
    for (const json& l : lines)
        if (l["e"] == "log" && l["text"].get<std::string>().rfind(prefix, 0) == 0)
            return true;
    return false;
}

// The settings window's version label: the version, then each flag as 1 or 0 in list order
// (shipped: TutorialEnabled and GiftShopEnabled, both on by default).
std::string VersionLabel(const std::vector<json>& lines) {
    // The labels are read from the closing exit line, so they show the state at the end of the
    // run. The bracketed results equal no real label, so a comparison fails with the reason in its
    // message.
    if (lines.empty() || lines.back()["e"] != "exit")
        return "<no exit line>";
    for (const json& label : lines.back()["labels"])
        if (label["path"] == "PopUps/SettingsWindow/Panel/VersionLabel")
            return label["text"];
    return "<no version label>";
}

// A copy of the shipped data with the local SDK's config replaced.
fs::path DataWithSdk(const fs::path& dir, const json& sdkConfig) {
    fs::path data = dir / "data";
    // Without an overwrite option the copy throws on files that already exist, so each directory
    // can take one call only.
    fs::copy(TILETUBE_DATA_DIR, data, fs::copy_options::recursive);
    // The whole config is replaced: keys absent from sdkConfig are not carried over from the
    // shipped file. The temporary stream closes at the end of the statement, so the file is
    // complete before the game starts.
    std::ofstream(data / "publisher" / "LocalSdkConfig.json") << sdkConfig.dump();
    return data;
}

}  // namespace

TEST(PublisherBoot, FlagsSettleFromTheFetchBeforeTheCoreSceneLoads) {
    const E2E::TempDir scratch;  // unique per run, removed at the end
    const fs::path dir = scratch.path();
    const auto lines =
        RunGame(dir, "--prefs :memory: --data " +
                         DataWithSdk(dir, {{"$type", "LocalSdkConfig"}, {"remoteFetchDelay", 0.5}}).string());
    const int flags = IndexOf(lines, "remoteConfigLoaded");
    const int core = IndexOf(lines, "sceneLoaded", "Core");
    ASSERT_GE(flags, 0);
    ASSERT_GE(core, 0);
    EXPECT_LT(flags, core);
    EXPECT_EQ(lines[flags]["value"], true);
    EXPECT_EQ(lines[flags]["f"], 30);  // 0.5 s at 60 frames a second
    EXPECT_GE(IndexOf(lines, "banner"), 0);
    EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
}

// A delay of -1 stands for a fetch that never ends. The flags then settle at frame 240, 4 s at 60
// frames a second, which leaves 160 of the default 400 frames for the core scene to load.
TEST(PublisherBoot, NoFetchMeansTheCoreSceneWaitsForTheTimeOut) {
    const E2E::TempDir scratch;  // unique per run, removed at the end
    const fs::path dir = scratch.path();
    const auto lines = RunGame(
        dir, "--prefs " + (dir / "prefs.db").string() + " --data " +
                 DataWithSdk(dir, {{"$type", "LocalSdkConfig"},
                                   {"remoteFetchDelay", -1},
                                   {"remoteValues", {{"TutorialEnabled", "0"}, {"GiftShopEnabled", "1"}}}})
                     .string());
    const int flags = IndexOf(lines, "remoteConfigLoaded");
    ASSERT_GE(flags, 0);
    EXPECT_EQ(lines[flags]["value"], false);
    EXPECT_EQ(lines[flags]["f"], 240);
    const int core = IndexOf(lines, "sceneLoaded", "Core");
    ASSERT_GE(core, 0) << "the core scene never loaded after the time-out";
    EXPECT_LT(flags, core);
    EXPECT_TRUE(HasLog(lines, "info", "RemoteConfig: OnRemoteConfigTimeout"));
    EXPECT_TRUE(HasLog(lines, "info", "RemoteConfig: Remote Configuration applied on timeout!"));
    // Remote values of a fetch that never ended are not read: the defaults stand.
    EXPECT_EQ(VersionLabel(lines), "v.1.0.0 - 1.1");
}

// The expected label tells the sources apart: the override gives 0.1, the SDK's values would give
// 1.0 and the defaults 1.1.
TEST(PublisherBoot, StoredOverrideSettlesTheFlagsOnTheFirstFrameWithoutAskingTheSdk) {
    const E2E::TempDir scratch;  // unique per run, removed at the end
    const fs::path dir = scratch.path();
    // The SDK would report at once and say the opposite of the override.
    const fs::path data =
        DataWithSdk(dir, {{"$type", "LocalSdkConfig"},
                          {"remoteFetchDelay", 0},
                          {"remoteValues", {{"TutorialEnabled", "1"}, {"GiftShopEnabled", "0"}}}});
    const auto lines =
        RunGame(dir, "--prefs :memory: --pref-str 'overrideTestGroup=0;1' --data " + data.string());
    const int flags = IndexOf(lines, "remoteConfigLoaded");
    ASSERT_GE(flags, 0);
    EXPECT_EQ(lines[flags]["value"], false);
    EXPECT_LE(lines[flags]["f"].get<int>(), 1);
    EXPECT_LT(flags, IndexOf(lines, "sceneLoaded", "Core"));
    // IndexOf finds just the first event, so the count is needed to show that the SDK's report
    // does not raise a second one.
    int raised = 0;
    for (const json& l : lines)
        raised += l["e"] == "remoteConfigLoaded" ? 1 : 0;
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(HasLog(lines, "info", "RemoteConfig: overriden by App"));
    EXPECT_EQ(VersionLabel(lines), "v.1.0.0 - 0.1");
    // Neither polled, nor told by the SDK's event, nor read a remote value.
    EXPECT_FALSE(HasLogStarting(lines, "RemoteConfig: Remote ready"));
    EXPECT_FALSE(HasLogStarting(lines, "RemoteConfig: OnRemoteConfigReady"));
    EXPECT_FALSE(HasLogStarting(lines, "SetDefaultConfig::"));
}

// Each case pairs remote values with the resulting label and log lines. Digits are logged as
// strings and words as bools, where surrounding spaces and upper case still parse. With "yes" or a
// missing key the flag keeps its default, True, hence 1.1.
TEST(PublisherBoot, RemoteValuesSwitchFeaturesOnlyWhenTheyParse) {
    struct Case {
        const char* name;
        json remoteValues;
        const char* label;
        std::vector<std::pair<std::string, std::string>> logs;  // level, text
    } cases[] = {
        {"digits",
         {{"TutorialEnabled", "0"}, {"GiftShopEnabled", "1"}},
         "v.1.0.0 - 0.1",
         {{"info", "Returning remote string value : TutorialEnabled , 0"},
          {"info", "Returning remote string value : GiftShopEnabled , 1"}}},
        {"words",
         {{"TutorialEnabled", " false "}, {"GiftShopEnabled", "TRUE"}},
         "v.1.0.0 - 0.1",
         {{"info", "Returning remote bool value : TutorialEnabled , False"},
          {"info", "Returning remote bool value : GiftShopEnabled , True"}}},
        {"unparsable",
         {{"TutorialEnabled", "yes"}, {"GiftShopEnabled", "yes"}},
         "v.1.0.0 - 1.1",
         {{"warning",
           "Can't parse firebase value yes for key TutorialEnabled, returning default value (True)"},
          {"info", "SetDefaultConfig:: Exit: Key = TutorialEnabled Value =True"},
          {"warning",
           "Can't parse firebase value yes for key GiftShopEnabled, returning default value (True)"},
          {"info", "SetDefaultConfig:: Exit: Key = GiftShopEnabled Value =True"}}},
        {"missing",
         json::object(),
         "v.1.0.0 - 1.1",
         {{"warning", "Can't find firebase value for key TutorialEnabled, returning default value (True)"},
          {"warning", "Can't find firebase value for key GiftShopEnabled, returning default value (True)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, since the data folder can be copied into it only once.
        const E2E::TempDir scratch;  // unique per run, removed at the end
        const fs::path dir = scratch.path();
        const fs::path data = DataWithSdk(
            dir, {{"$type", "LocalSdkConfig"}, {"remoteFetchDelay", 0.5}, {"remoteValues", c.remoteValues}});
        const auto lines = RunGame(dir, "--prefs :memory: --data " + data.string());
        const int flags = IndexOf(lines, "remoteConfigLoaded");
        ASSERT_GE(flags, 0);
        // True even for unparsable or missing values: it reports that the fetch came through, not
        // that its values were usable.
        EXPECT_EQ(lines[flags]["value"], true);
        EXPECT_LT(flags, IndexOf(lines, "sceneLoaded", "Core"));
        EXPECT_EQ(VersionLabel(lines), c.label);
        // Checks presence only; the order of these log lines is not tested.
        for (const auto& [level, text] : c.logs)
            EXPECT_TRUE(HasLog(lines, level, text)) << level << ": " << text;
    }
}

// The menu's steering line stands only while the tutorial, which teaches steering, is switched off
// remotely (the override sets TutorialEnabled, then GiftShopEnabled).
TEST(PublisherBoot, TheMenuSteeringLineShowsOnlyWithoutTheTutorial) {
    const struct {
        const char* override;
        bool shown;
    } cases[] = {{"overrideTestGroup=0;1", true}, {"overrideTestGroup=1;1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.override);
        const E2E::TempDir scratch;
        // No data folder is passed here; the override alone decides the flags, and 90 frames are
        // enough to reach the menu.
        const auto lines =
            RunGame(scratch.path(), std::string("--prefs :memory: --pref-str '") + c.override + "'", 90);
        ASSERT_FALSE(lines.empty());
        ASSERT_EQ(lines.back()["e"], "exit");
        // Stays empty when the exit line lists no such label, which is how a hidden steering line
        // is recognised below.
        std::string seen;
        for (const json& label : lines.back()["labels"])
            if (label["path"] == "UI/MainMenuWindow/SteerHint")
                seen = label["text"];
        EXPECT_EQ(seen, c.shown ? "Hold and slide to steer" : "");
    }
}
