#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct CheckRun {
    int status = -1;
    std::string output;
};

// Runs the folder include check of the build on the fixture tree, as the configure step does: the
// game folders' form (no prefix), or the engine's (folders below platform/).
CheckRun RunCheck(const std::string& folder, const std::string& allowed,
                  const std::string& checked = "low;high;platform", const std::string& prefix = "") {
    const std::string command =
        std::string("\"") + TILETUBE_CMAKE_COMMAND + "\" -DROOT=" + TILETUBE_TEST_DIR +
        "/cmake/fixture -DFOLDER=" + folder + " \"-DCHECKED=" + checked + "\" \"-DALLOWED=" + allowed +
        "\" \"-DPREFIX=" + prefix + "\" -P " + TILETUBE_SOURCE_DIR + "/cmake/FolderIncludes.cmake 2>&1";
    CheckRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    run.status = ::pclose(pipe);
    return run;
}

// An include of a folder a folder does not build on stops the configure step with the file and the
// line; includes of its own folder, of allowed folders and of library headers pass.
TEST(FolderIncludes, RefusesAnIncludeOfAFolderNotBuiltOn) {
    struct Case {
        const char* folder;
        const char* allowed;
        const char* file;     // the file named; nullptr: the folder passes
        const char* include;  // and the include it is refused for
        const char* prefix = "";
    };
    const std::vector<Case> cases = {
        {"high", "high;low;platform", nullptr, nullptr},
        {"high", "high;platform", "high/High.h:", "\"low/Low.h\""},
        {"low", "low;platform", "low/Sneak.h:", "\"high/High.h\""},
        {"low", "low", "low/Low.h:", "\"platform/core/Event.h\""},
        // The engine's layers: the scene builds on the ground; the ground reaching up is refused,
        // while its include of a game folder (not an engine folder) is not judged by this check.
        {"scene", "scene;ground", nullptr, nullptr, "platform/"},
        {"ground", "ground", "platform/ground/Up.h:", "\"platform/scene/Scene.h\"", "platform/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + c.folder + " on " + c.allowed);
        const CheckRun run = *c.prefix ? RunCheck(c.folder, c.allowed, "ground;scene", c.prefix)
                                       : RunCheck(c.folder, c.allowed);
        if (!c.file) {
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_NE(run.output.find("includes only"), std::string::npos) << run.output;
        } else {
            EXPECT_NE(run.status, 0) << run.output;
            EXPECT_NE(run.output.find(c.file), std::string::npos) << run.output;
            EXPECT_NE(run.output.find(c.include), std::string::npos) << run.output;
        }
    }
}

}  // namespace
