// Draw calls of real frames of the shipped game: the screenshot run says how many GL draws the
// pictured frame took, for the 3D scene and for the UI, and those stay within a phone's budget.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/platform/window/GameProcess.h"
#include "tests/platform/window/XDisplay.h"

namespace Engine::Testing {
namespace {

// A phone's budget for one frame: the world in a handful of instanced batches, the UI in a few. (13:
// the finish label's dark plate, which keeps it readable on every theme, is one batch of its own; 14:
// each tile kind has a body of its own outline, so the kinds in sight are a batch each, two here.)
constexpr int kMaxWorldDrawCalls = 14;
constexpr int kMaxUiDrawCalls = 8;

struct DrawCase {
    const char* name;
    std::vector<std::string> args;
    int frame;                 // the pictured frame
    const char* mustHaveSeen;  // a trace event the run must have raised by then (empty: none)
    const char* mustNotSee;    // one it must not have (empty: none)
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawCalls : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawCalls, StayWithinTheFrameBudget) {
    const DrawCase& c = GetParam();
    if (!XDisplay::Shared().IsOpen())
        GTEST_SKIP() << "no X display (run under xvfb-run)";
    const std::string png = ScratchPath(std::string("drawcalls_") + c.name + "_", ".png");
    const std::string trace = ScratchPath(std::string("drawcalls_") + c.name + "_", ".jsonl");
    GameProcess game;
    GameProcess::Options options;
    options.args = {"--headless",
                    "--screen",
                    "540x960",
                    "--prefs",
                    ":memory:",
                    "--screenshot",
                    png,
                    "--screenshot-frame",
                    std::to_string(c.frame),
                    "--frames",
                    std::to_string(c.frame + 1),
                    "--trace",
                    trace};
    options.args.insert(options.args.end(), c.args.begin(), c.args.end());
    options.outputPath = ScratchPath("drawcalls_out_", ".txt");
    ASSERT_TRUE(game.Start(options));
    const int status = game.Wait(120.0);
    const std::string output = game.Output();
    const std::string events = ReadFile(trace);
    std::filesystem::remove(options.outputPath);
    std::filesystem::remove(trace);
    std::filesystem::remove(png);
    ASSERT_EQ(status, 0) << output;

    // The picture shows the state the case is about.
    if (*c.mustHaveSeen) {
        EXPECT_NE(events.find(c.mustHaveSeen), std::string::npos)
            << "no " << c.mustHaveSeen << " by frame " << c.frame;
    }
    if (*c.mustNotSee) {
        EXPECT_EQ(events.find(c.mustNotSee), std::string::npos)
            << c.mustNotSee << " before frame " << c.frame;
    }

    std::smatch m;
    const std::regex line("Screenshot .*: ([0-9]+) world draw calls, ([0-9]+) UI draw calls");
    ASSERT_TRUE(std::regex_search(output, m, line)) << output;
    const int world = std::stoi(m[1]);
    const int ui = std::stoi(m[2]);
    std::printf("%s: %d world and %d UI draw calls\n", c.name, world, ui);
    EXPECT_GT(world, 0);
    EXPECT_GT(ui, 0);
    EXPECT_LE(world, kMaxWorldDrawCalls);
    EXPECT_LE(ui, kMaxUiDrawCalls);
}

INSTANTIATE_TEST_SUITE_P(ShippedFrames, DrawCalls,
                         testing::Values(
                             // The main menu of the first stage, once its windows have faded in.
                             DrawCase{"MainMenu", {}, 60, "\"stageSpawned\"", "\"stageStarted\""},
                             // The largest shipped stage in play, the bot steering through its rings.
                             DrawCase{"LargestStageInPlay",
                                      {"--autoplay", "--pref-int", "CurrentStage=10"},
                                      120,
                                      "\"stageStarted\"",
                                      "\"stageFinished\""}),
                         [](const testing::TestParamInfo<DrawCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

}  // namespace
}  // namespace Engine::Testing
