#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TraceRun.h"

namespace {

namespace fs = std::filesystem;

// The shipped data with its first stages carrying a stage scene of their own.
void WriteDataWithStageScenes(const std::string& dir) {
    fs::copy(TILETUBE_DATA_DIR, dir, fs::copy_options::recursive);
    std::ofstream(dir + "/scenes/Extra.json") << R"({ "objects": [ { "name": "StageDecor" } ] })";
    nlohmann::json build = nlohmann::json::parse(std::ifstream(dir + "/build.json"));
    build["scenes"].push_back("Extra");
    std::ofstream(dir + "/build.json") << build.dump();
    for (const char* stage : {"Stage01", "Stage02", "Stage03"}) {
        const std::string path = dir + "/stages/control/" + stage + ".json";
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(path));
        doc["stageScene"] = "Extra";
        std::ofstream(path) << doc.dump();
    }
}

}  // namespace

// Stages with a scene: the next stage is built outside the scene being unloaded, so play goes on
// from stage to stage (it ended in SIGSEGV at the second spawn).
TEST(StageScene, StagesWithAStageSceneFollowOneAnother) {
    E2E::TempDir dir;
    const std::string data = dir.File("data");
    WriteDataWithStageScenes(data);
    const auto run = E2E::RunGame(dir, {"--autoplay", "--stages", "3", "--data", data});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Events("stageFinished").size(), 3u);
    EXPECT_GE(run.Events("sceneUnloaded").size(), 3u);  // Boot, then Extra at each next spawn
}
