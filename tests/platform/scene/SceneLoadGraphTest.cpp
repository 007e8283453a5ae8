#include "platform/scene/SceneLoadGraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::SceneLoadGraph;

namespace {

// One link of a case: a scene load when field is set, else a use.
struct Link {
    const char* from;
    const char* to;
    const char* field;
};

}  // namespace

// Only a scene load whose scene leads back to the file asking for it is a loop; uses that form a
// ring of their own, or scenes loaded from two places, are not.
TEST(SceneLoadGraph, FindsExactlyTheLoadsThatLeadBack) {
    struct Case {
        const char* name;
        std::vector<Link> links;
        std::vector<std::string> loops;  // "file field: chain" of each loop found
    };
    const std::vector<Case> cases = {
        {"a scene loading itself", {{"A", "A", "core"}}, {"A core: A"}},
        {"a chain", {{"A", "B", "core"}, {"B", "C", "extra[0]"}}, {}},
        {"two places load one scene", {{"A", "C", "x"}, {"B", "C", "y"}, {"A", "B", "z"}}, {}},
        {"a ring of uses only", {{"S", "T", nullptr}, {"T", "S", nullptr}}, {}},
        {"a load back through uses",
         {{"Core", "Installer", nullptr},
          {"Installer", "Set", nullptr},
          {"Set", "Stage", nullptr},
          {"Stage", "Core", "stageScene"}},
         {"Stage stageScene: Core -> Installer -> Set -> Stage"}},
        {"a ring of three scenes, each load closes it",
         {{"A", "B", "a"}, {"B", "C", "b"}, {"C", "A", "c"}, {"A", "D", "d"}},
         {"A a: B -> C -> A", "B b: C -> A -> B", "C c: A -> B -> C"}},
        {"the shortest way back is named",
         {{"A", "B", "a"}, {"B", "A", nullptr}, {"B", "C", nullptr}, {"C", "A", nullptr}},
         {"A a: B -> A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneLoadGraph graph;
        for (const Link& l : c.links) {
            if (l.field)
                graph.AddSceneLoad(l.from, l.field, l.to);
            else
                graph.AddUse(l.from, l.to);
        }
        std::vector<std::string> found;
        for (const auto& loop : graph.FindLoops()) {
            std::string chain;
            for (const auto& file : loop.files)
                chain += (chain.empty() ? "" : " -> ") + file;
            found.push_back(loop.file + " " + loop.field + ": " + chain);
        }
        EXPECT_EQ(found, c.loops);
    }
}

// A long chain of files is walked without recursion.
TEST(SceneLoadGraph, ALongChainBackIsFound) {
    SceneLoadGraph graph;
    const int n = 100000;
    for (int i = 0; i < n; ++i)
        graph.AddUse("f" + std::to_string(i), "f" + std::to_string(i + 1));
    graph.AddSceneLoad("f" + std::to_string(n), "scene", "f0");
    const auto loops = graph.FindLoops();
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].files.size(), static_cast<std::size_t>(n + 1));
}
