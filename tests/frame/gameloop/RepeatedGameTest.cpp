// The shipped game run several times in one process, as `tiletube --headless --autoplay` runs it:
// each run composes the game, the QA bot plays two stages through their result screens, and the run
// tears everything down. Nothing a run leaves behind may reach the next one: every run must end
// normally and write the same trace.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "frame/gameloop/CoreCompositionCheck.h"
#include "platform/runtime/EngineOptions.h"
#include "platform/runtime/GameRunner.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(RepeatedGame, EachRunInOneProcessPlaysAsTheFirstDid) {
    Scripts::RegisterGameTypes();
    Engine::GameRunner::SetDataCheck(Scripts::GameLoop::CheckCoreComposition);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tiletube_repeated_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    constexpr int kRuns = 3;
    std::vector<std::string> traces;
    for (int run = 0; run < kRuns; ++run) {
        Engine::EngineOptions options;
        options.headless = true;
        options.autoplay = true;
        options.stages = 2;
        options.prefsPath = ":memory:";
        options.seed = 7;
        options.tracePath = (dir / ("run" + std::to_string(run) + ".trace")).string();
        Engine::GameRunner runner;
        ASSERT_EQ(runner.Run(options), 0) << "run " << run;
        traces.push_back(ReadFile(options.tracePath));
    }
    std::filesystem::remove_all(dir);
    ASSERT_EQ(Count(traces[0], "\"e\":\"stageFinished\""), 2);
    ASSERT_EQ(Count(traces[0], "\"e\":\"exit\""), 1);
    for (int run = 1; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // Compared line by line, so a difference names its first line rather than a megabyte blob.
        std::istringstream first(traces[0]);
        std::istringstream again(traces[run]);
        std::string a;
        std::string b;
        int line = 0;
        while (true) {
            const bool moreA = static_cast<bool>(std::getline(first, a));
            const bool moreB = static_cast<bool>(std::getline(again, b));
            ++line;
            ASSERT_EQ(moreA, moreB) << "the traces end at different lines, line " << line;
            if (!moreA)
                break;
            ASSERT_EQ(a, b) << "line " << line;
        }
    }
}

}  // namespace
