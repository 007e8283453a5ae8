#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TraceRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ReadJson(const std::string& path) {
    return json::parse(std::ifstream(path));
}

void WriteJson(const std::string& path, const json& doc) {
    std::ofstream(path) << doc.dump(1);
}

// The boot scene's loader component (its third object in the shipped data).
json& BootLoader(json& boot) {
    for (json& object : boot["objects"])
        if (object["name"] == "GameLoader")
            return object["components"][0];
    throw std::runtime_error("no GameLoader in the boot scene");
}

void AddScene(const std::string& data, const std::string& name, const json& scene) {
    WriteJson(data + "/scenes/" + name + ".json", scene);
    json build = ReadJson(data + "/build.json");
    build["scenes"].push_back(name);
    WriteJson(data + "/build.json", build);
}

void SetStageScene(const std::string& data, const std::string& scene) {
    const std::string path = data + "/stages/control/Stage01.json";
    json stage = ReadJson(path);
    stage["stageScene"] = scene;
    WriteJson(path, stage);
}

}  // namespace

// A scene that loads itself, directly or round other scenes and stages, is a data error naming the
// file and the field that closes the loop, both in the data check and at game start (the game
// used to load scenes without end).
TEST(SceneLoops, ASceneThatLoadsItselfIsADataErrorInTheCheckAndAtStart) {
    struct Case {
        const char* name;
        std::function<void(const std::string& data)> edit;
        const char* error;  // file and field the message must name
    };
    const std::vector<Case> cases = {
        {"core scene is the boot scene",
         [](const std::string& data) {
             json boot = ReadJson(data + "/scenes/Boot.json");
             BootLoader(boot)["coreSceneName"] = "Boot";
             WriteJson(data + "/scenes/Boot.json", boot);
         },
         "scenes/Boot.json: objects[2].components[0].coreSceneName: the scene it loads leads back here"},
        {"boot lists itself among the scenes to load",
         [](const std::string& data) {
             json boot = ReadJson(data + "/scenes/Boot.json");
             BootLoader(boot)["additionalScenesToLoad"].push_back("Boot");
             WriteJson(data + "/scenes/Boot.json", boot);
         },
         "scenes/Boot.json: objects[2].components[0].additionalScenesToLoad[2]: the scene it loads leads "
         "back"},
        {"a stage's scene is the core scene", [](const std::string& data) { SetStageScene(data, "Core"); },
         "stages/control/Stage01.json: stageScene: the scene it loads leads back here (scenes/Core.json -> "},
        {"a stage's scene is the boot scene", [](const std::string& data) { SetStageScene(data, "Boot"); },
         "stages/control/Stage01.json: stageScene: the scene it loads leads back here (scenes/Boot.json -> "
         "scenes/Core.json -> "},
        {"a stage's scene loads the core scene again",
         [](const std::string& data) {
             AddScene(data, "Extra", json::parse(R"({ "objects": [ { "name": "Loader", "components": [
                          { "$type": "KestGameLoader", "coreSceneName": "Core" } ] } ] })"));
             SetStageScene(data, "Extra");
         },
         "scenes/Extra.json: objects[0].components[0].coreSceneName: the scene it loads leads back here"},
        {"two scenes that load each other",
         [](const std::string& data) {
             AddScene(data, "Ping", json::parse(R"({ "objects": [ { "name": "Loader", "components": [
                          { "$type": "KestGameLoader", "coreSceneName": "Pong" } ] } ] })"));
             AddScene(data, "Pong", json::parse(R"({ "objects": [ { "name": "Loader", "components": [
                          { "$type": "KestGameLoader", "coreSceneName": "Ping" } ] } ] })"));
         },
         "scenes/Ping.json: objects[0].components[0].coreSceneName: the scene it loads leads back here "
         "(scenes/Pong.json -> scenes/Ping.json)"},
    };
    for (const Case& c : cases)
        E2E::ExpectBrokenDataRefused(c.name, c.edit, c.error, 120);
}

// A stage scene that loads nothing closes no loop, although the stage is reached from the core
// scene through the assets it uses.
TEST(SceneLoops, AStageSceneThatLoadsNothingPasses) {
    E2E::TempDir dir;
    const std::string data = dir.File("data");
    fs::copy(TILETUBE_DATA_DIR, data, fs::copy_options::recursive);
    AddScene(data, "Extra", json::parse(R"({ "objects": [ { "name": "StageDecor" } ] })"));
    SetStageScene(data, "Extra");
    const auto check = E2E::RunRaw({"--check-data", "--data", data});
    EXPECT_EQ(check.exitCode, 0) << check.output;
}
