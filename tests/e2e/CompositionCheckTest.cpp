// A core scene that would not compose is bad data: the data check and the game's start both refuse
// it with exit 2 and the file and field at fault, instead of a blank or crashing game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "TraceRun.h"

using E2E::ReadText;

namespace {

// Replaces the first `from` in a data file; fails the test when the file does not contain it.
void Edit(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = ReadText(path);
    const auto at = text.find(from);
    // A fatal assertion returns from Edit alone, before the file is touched; the calling lambda
    // then returns normally.
    ASSERT_NE(at, std::string::npos) << path << " has no " << from;
    // An empty `to` deletes the match. The cases that drop an installer also cut the comma after
    // its name, which keeps the JSON list well formed.
    text.replace(at, from.size(), to);
    // The temporary stream closes at the end of this statement, so the new text is written out
    // before Edit returns.
    std::ofstream(path, std::ios::trunc) << text;
}

struct BrokenComposition {
    const char* name;
    std::function<void(const std::string& data)> breakData;
    const char* expected;  // file and field, then the problem
};

// The search texts repeat the spacing and commas of the shipped JSON, so reformatting those files
// makes Edit fail here.
const BrokenComposition kCases[] = {
    {"an installer left out of the core scene's list",
     [](const std::string& data) { Edit(data + "/scenes/Core.json", "\"TileInstaller\", ", ""); },
     "scenes/Core.json: CompositionRoot.CompositionRoot.installers: no installer registers "
     "'Scripts::Tile::ITileService', needed by"},
    {"an installer that only a scene component needs",
     [](const std::string& data) { Edit(data + "/scenes/Core.json", "\"GoalInstaller\",", ""); },
     "needs 'Scripts::Goal::IGoalService', which no installer of scenes/Core.json registers"},
    {"an installer that nothing asks for, left out of the list",
     [](const std::string& data) { Edit(data + "/scenes/Core.json", "\"AnalyticsInstaller\", ", ""); },
     "publisher/installers/AnalyticsInstaller.json: an installer that "
     "CompositionRoot.CompositionRoot.installers in "
     "scenes/Core.json does not list"},
    {"an empty installer slot",
     [](const std::string& data) { Edit(data + "/scenes/Core.json", "\"TraceInstaller\"", "null"); },
     "scenes/Core.json: CompositionRoot.CompositionRoot.installers[29]: expected an installer"},
    {"an installer named that the data lacks",
     [](const std::string& data) {
         // The name is swapped in place, so the fault stays at index 29, the thirtieth entry
         // counting from 0. An installer added ahead of it in Core.json shifts that number, here
         // and in the empty slot case above.
         Edit(data + "/scenes/Core.json", "\"TraceInstaller\"", "\"TracerInstaller\"");
     },
     "scenes/Core.json: objects[0].components[0].installers[29]: no config asset named \"TracerInstaller\""},
    {"an unknown core scene name",
     [](const std::string& data) {
         Edit(data + "/scenes/Boot.json", "\"coreSceneName\": \"Core\"", "\"coreSceneName\": \"Cor\"");
     },
     "scenes/Boot.json: GameLoader.KestGameLoader.coreSceneName: no scene \"Cor\" in the data folder"},
    {"a core scene without its composition root",
     [](const std::string& data) {
         // Only the type name changes, so the error points at the component by index, not by
         // object and component name.
         Edit(data + "/scenes/Core.json", "\"$type\": \"CompositionRoot\", ", "\"$type\": \"NoSuchRoot\", ");
     },
     "scenes/Core.json: objects[0].components[0].$type: unknown component type \"NoSuchRoot\""},
    {"a core scene whose composition root was removed",
     [](const std::string& data) {
         // The whole scene is overwritten with valid JSON, so the fault is the absent root and not
         // a parse error.
         std::ofstream(data + "/scenes/Core.json", std::ios::trunc)
             << R"({ "objects": [ { "name": "Empty" } ] })";
     },
     "scenes/Core.json: objects: no CompositionRoot: the core scene composes the game's services and has "
     "none"},
    {"an unknown stage scene",
     [](const std::string& data) {
         // The field is inserted right after the type, and its trailing comma keeps the rest of
         // the object parseable.
         Edit(data + "/stages/control/Stage01.json", "\"$type\": \"StageConfig\",",
              "\"$type\": \"StageConfig\", \"stageScene\": \"Nowhere\",");
     },
     "stages/control/Stage01.json: stageScene: no scene \"Nowhere\" in build.json"},
};

TEST(CompositionCheck, ACoreThatWouldNotComposeIsRefusedByTheCheckAndAtStart) {
    for (const BrokenComposition& c : kCases)
        E2E::ExpectBrokenDataRefused(c.name, c.breakData, c.expected);
}

}  // namespace
