#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path FreshDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("tiletube_e2e_publisher_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs the game headless and returns its trace lines.
std::vector<json> RunGame(const fs::path& dir, const std::string& extraArgs, int frames = 400) {
    const fs::path trace = dir / "trace.jsonl";
    const std::string command = std::string(TILETUBE_EXE) + " --headless --frames " + std::to_string(frames) +
                                " --trace " + trace.string() + " " + extraArgs + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<json> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        lines.push_back(json::parse(line));
    return lines;
}

int IndexOf(const std::vector<json>& lines, const std::string& event, const std::string& name = "") {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i]["e"] == event && (name.empty() || lines[i].value("name", "") == name))
            return static_cast<int>(i);
    return -1;
}

// A copy of the shipped data with the local SDK's config replaced.
fs::path DataWithSdk(const fs::path& dir, const json& sdkConfig) {
    const fs::path data = dir / "data";
    fs::copy(TILETUBE_DATA_DIR, data, fs::copy_options::recursive);
    std::ofstream(data / "publisher" / "LocalSdkConfig.json") << sdkConfig.dump();
    return data;
}

}  // namespace

TEST(PublisherBoot, FlagsSettleFromTheFetchBeforeTheCoreSceneLoads) {
    const fs::path dir = FreshDir("fetch");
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

TEST(PublisherBoot, NoFetchMeansTheCoreSceneWaitsForTheTimeOut) {
    const fs::path dir = FreshDir("timeout");
    const auto lines =
        RunGame(dir, "--prefs " + (dir / "prefs.db").string() + " --data " +
                         DataWithSdk(dir, {{"$type", "LocalSdkConfig"}, {"remoteFetchDelay", -1}}).string());
    const int flags = IndexOf(lines, "remoteConfigLoaded");
    ASSERT_GE(flags, 0);
    EXPECT_EQ(lines[flags]["value"], false);
    EXPECT_EQ(lines[flags]["f"], 240);
    EXPECT_LT(flags, IndexOf(lines, "sceneLoaded", "Core"));
}

TEST(PublisherBoot, StoredOverrideSettlesTheFlagsOnTheFirstFrame) {
    const fs::path dir = FreshDir("override");
    const auto lines = RunGame(dir, "--prefs :memory: --pref-str 'overrideTestGroup=1;0'");
    const int flags = IndexOf(lines, "remoteConfigLoaded");
    ASSERT_GE(flags, 0);
    EXPECT_EQ(lines[flags]["value"], false);
    EXPECT_LE(lines[flags]["f"].get<int>(), 1);
    EXPECT_LT(flags, IndexOf(lines, "sceneLoaded", "Core"));
    bool overridden = false;
    for (const json& l : lines)
        overridden |= l["e"] == "log" && l["text"] == "RemoteConfig: overriden by App";
    EXPECT_TRUE(overridden);
}
