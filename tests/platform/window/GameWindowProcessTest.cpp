// The real game, windowed on the test's X display, driven from outside as a player would: the
// pointer is moved and pressed on its window, the window is closed, or the process is signalled.

#include <gtest/gtest.h>
#include <signal.h>
#include <cmath>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/render/LoadingScreen.h"
#include "tests/platform/window/GameProcess.h"
#include "tests/platform/window/XDisplay.h"

namespace Engine::Testing {
namespace {

// Trace lines read back from the file the game writes (the last line may still be half written).
std::vector<nlohmann::json> ReadTrace(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(ReadFile(path));
    std::string line;
    while (std::getline(in, line)) {
        nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        if (!parsed.is_discarded())
            lines.push_back(std::move(parsed));
    }
    return lines;
}

bool HasEvent(const std::vector<nlohmann::json>& trace, const std::string& event,
              const std::string& field = "", const nlohmann::json& value = nullptr) {
    for (const auto& line : trace)
        if (line.value("e", "") == event && (field.empty() || (line.contains(field) && line[field] == value)))
            return true;
    return false;
}

// A running game with its trace; the trace and output files go when the test ends.
struct GameRun {
    GameProcess process;
    std::string tracePath = ScratchPath("rendercheck_trace_", ".jsonl");
    std::string outputPath = ScratchPath("rendercheck_out_", ".txt");
    std::string prefs = ":memory:";

    ~GameRun() {
        std::error_code ec;
        std::filesystem::remove(tracePath, ec);
        std::filesystem::remove(outputPath, ec);
    }

    bool Start(std::vector<std::string> args, std::vector<std::string> setEnv = {}) {
        args.insert(args.end(), {"--prefs", prefs, "--trace", tracePath});
        GameProcess::Options options;
        options.args = std::move(args);
        options.setEnv = std::move(setEnv);
        options.outputPath = outputPath;
        return process.Start(options);
    }

    std::vector<nlohmann::json> Trace() const { return ReadTrace(tracePath); }

    // Waits until the trace has the event (true) or the time is up or the game ended (false).
    bool WaitFor(const std::string& event, double seconds, const std::string& field = "",
                 const nlohmann::json& value = nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (HasEvent(Trace(), event, field, value))
                return true;
            if (process.Wait(0.0) >= 0)
                return HasEvent(Trace(), event, field, value);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
};

class GameWindowProcess : public testing::Test {
protected:
    void SetUp() override {
        if (!display.IsOpen())
            GTEST_SKIP() << "no X display (run under xvfb-run)";
    }
    XDisplay& display = XDisplay::Shared();
};

// Play by mouse: a click on the PLAY button starts the stage; closing the window then ends the game
// normally, with the trace's last line written.
TEST_F(GameWindowProcess, MouseClickStartsTheStageAndClosingTheWindowEndsWithStatusZero) {
    GameRun run;
    ASSERT_TRUE(run.Start({"--screen", "540x960"}));
    const XDisplay::WindowId window = display.WaitForWindowOf(run.process.pid(), 20.0);
    ASSERT_NE(window, 0u) << run.process.Output();
    ASSERT_TRUE(run.WaitFor("window", 20.0, "open", true)) << run.process.Output();
    ASSERT_FALSE(HasEvent(run.Trace(), "stageStarted"));

    // The PLAY button sits at the bottom centre, 520 of 1920 reference units above the bottom edge.
    const XDisplay::Size size = display.WindowSize(window);
    const int x = size.width / 2;
    const int y = size.height - size.height * 520 / 1920;
    // The menu fades in before it takes input; a press during the fade is not a fault, so try again.
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        display.MovePointer(window, x, y);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        display.Button(window, x, y, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        display.Button(window, x, y, false);
        started = run.WaitFor("stageStarted", 1.5);
    }
    EXPECT_TRUE(started) << run.process.Output();

    display.RequestClose(window);
    EXPECT_EQ(run.process.Wait(15.0), 0) << run.process.Output();
    const auto trace = run.Trace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().value("e", ""), "exit");
}

// F11 puts the window over the whole screen and back; a player's window (no --screen) opens as it
// was left: fullscreen after a run that ended fullscreen, at its size after one that did not.
TEST_F(GameWindowProcess, F11TogglesFullscreenAndThePlayersWindowOpensAsItWasLeft) {
    const std::string prefs = ScratchPath("rendercheck_prefs_", ".db");
    struct Cleanup {
        std::string path;
        ~Cleanup() {
            std::error_code ec;
            for (const char* suffix : {"", "-wal", "-shm"})
                std::filesystem::remove(path + suffix, ec);
        }
    } cleanup{prefs};
    auto fullscreen = [&](const XDisplay::Size& size) { return size.width == 1080 && size.height == 1920; };
    auto waitForSize = [&](XDisplay::WindowId window, bool wantFullscreen) {
        for (int i = 0; i < 100; ++i) {
            if (fullscreen(display.WindowSize(window)) == wantFullscreen)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    };
    {
        GameRun run;
        run.prefs = prefs;
        ASSERT_TRUE(run.Start({}));
        const XDisplay::WindowId window = display.WaitForWindowOf(run.process.pid(), 20.0);
        ASSERT_NE(window, 0u) << run.process.Output();
        ASSERT_TRUE(run.WaitFor("window", 20.0, "open", true)) << run.process.Output();
        const XDisplay::Size windowed = display.WindowSize(window);
        EXPECT_FALSE(fullscreen(windowed));
        display.Key(window, "F11");
        EXPECT_TRUE(waitForSize(window, true)) << run.process.Output();
        display.Key(window, "F11");
        EXPECT_TRUE(waitForSize(window, false)) << run.process.Output();
        const XDisplay::Size back = display.WindowSize(window);
        EXPECT_EQ(back.width, windowed.width);
        EXPECT_EQ(back.height, windowed.height);
        display.Key(window, "Return", true);  // Alt+Enter
        EXPECT_TRUE(waitForSize(window, true)) << run.process.Output();
        display.RequestClose(window);
        ASSERT_EQ(run.process.Wait(15.0), 0) << run.process.Output();
        // The Return of Alt+Enter did not reach the game: nothing was pressed on the menu.
        EXPECT_FALSE(HasEvent(run.Trace(), "stageStarted"));
    }
    GameRun again;
    again.prefs = prefs;
    ASSERT_TRUE(again.Start({}));
    const XDisplay::WindowId window = display.WaitForWindowOf(again.process.pid(), 20.0);
    ASSERT_NE(window, 0u) << again.process.Output();
    EXPECT_TRUE(waitForSize(window, true)) << "the window did not open fullscreen again";
    display.RequestClose(window);
    EXPECT_EQ(again.process.Wait(15.0), 0) << again.process.Output();
}

bool Shows(const XDisplay::Rgb& seen, const Color& expected) {
    auto near = [](int channel, float wanted) {
        return std::abs(channel - static_cast<int>(std::lround(wanted * 255.0f))) <= 3;
    };
    return near(seen.r, expected.r) && near(seen.g, expected.g) && near(seen.b, expected.b);
}

// A first start (an empty driver cache) spends seconds building the driver's code: the window
// shows the loading screen (its background and three tiles) from the start, then the game's menu.
TEST_F(GameWindowProcess, AFirstStartShowsTheLoadingScreenUntilTheMenuIsReady) {
    const std::string cache = ScratchPath("rendercheck_cache_", "");
    std::filesystem::create_directories(cache);
    GameRun run;
    ASSERT_TRUE(run.Start({"--screen", "540x960", "--seconds", "60"}, {"MESA_SHADER_CACHE_DIR=" + cache}));
    const XDisplay::WindowId window = display.WaitForWindowOf(run.process.pid(), 20.0);
    ASSERT_NE(window, 0u) << run.process.Output();
    const XDisplay::Size size = display.WindowSize(window);
    const ScreenRect tile = LoadingScreen::Tile(size.width, size.height, 1);
    const int tileX = static_cast<int>(tile.x + tile.width * 0.5f);
    const int tileY = size.height - 1 - static_cast<int>(tile.y + tile.height * 0.5f);  // from the top
    bool loading = false, menuAfterIt = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline && !menuAfterIt && run.process.Wait(0.0) < 0) {
        XDisplay::Rgb corner, middle;
        if (display.Pixel(window, 4, 4, corner) && display.Pixel(window, tileX, tileY, middle)) {
            const bool onLoadingScreen =
                Shows(corner, LoadingScreen::kBackground) && Shows(middle, LoadingScreen::kTileFace);
            loading = loading || onLoadingScreen;
            menuAfterIt = loading && !onLoadingScreen && !Shows(corner, LoadingScreen::kBackground) &&
                          run.process.Output().find("First frame shown") != std::string::npos;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(loading) << run.process.Output();
    EXPECT_TRUE(menuAfterIt) << run.process.Output();
    const std::string output = run.process.Output();
    EXPECT_LT(output.find("Loading screen shown"), output.find("First frame shown")) << output;
    run.process.Signal(SIGTERM);
    EXPECT_EQ(run.process.Wait(15.0), 0) << run.process.Output();
    std::error_code ec;
    std::filesystem::remove_all(cache, ec);
}

// A scripted tap plays in the window as it does headless: it presses and lets go, so the button
// under it is clicked (the window's real pointer, never pressed, must not swallow the release).
TEST_F(GameWindowProcess, AScriptedTapClicksInTheWindow) {
    const std::string input = ScratchPath("rendercheck_input_", ".jsonl");
    {
        std::ofstream out(input);
        out << "{\"f\": 40, \"tap\": \"StartGameButton\"}\n";
    }
    GameRun run;
    ASSERT_TRUE(run.Start({"--screen", "540x960", "--frames", "120", "--input", input}));
    EXPECT_EQ(run.process.Wait(30.0), 0) << run.process.Output();
    std::error_code ec;
    std::filesystem::remove(input, ec);
    EXPECT_TRUE(HasEvent(run.Trace(), "stageStarted")) << run.process.Output();
}

// A press outside every button (the tube wall above the menu) starts nothing.
TEST_F(GameWindowProcess, PressOnTheWallStartsNoStage) {
    GameRun run;
    ASSERT_TRUE(run.Start({"--screen", "540x960", "--seconds", "4"}));
    const XDisplay::WindowId window = display.WaitForWindowOf(run.process.pid(), 20.0);
    ASSERT_NE(window, 0u) << run.process.Output();
    ASSERT_TRUE(run.WaitFor("window", 20.0, "open", true)) << run.process.Output();
    const XDisplay::Size size = display.WindowSize(window);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    display.MovePointer(window, size.width / 2, size.height / 2);
    display.Button(window, size.width / 2, size.height / 2, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    display.Button(window, size.width / 2, size.height / 2, false);
    EXPECT_EQ(run.process.Wait(20.0), 0) << run.process.Output();
    EXPECT_FALSE(HasEvent(run.Trace(), "stageStarted"));
}

// SIGTERM and SIGINT end the game like a closed window: status 0 and the trace's last line.
struct StopCase {
    const char* name;
    std::vector<std::string> args;
    int signal;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class GameStopSignal : public testing::TestWithParam<StopCase> {};

TEST_P(GameStopSignal, EndsWithStatusZeroAndTheExitLine) {
    const StopCase& c = GetParam();
    if (std::find(c.args.begin(), c.args.end(), "--headless") == c.args.end() && !XDisplay::Shared().IsOpen())
        GTEST_SKIP() << "no X display (run under xvfb-run)";
    GameRun run;
    ASSERT_TRUE(run.Start(c.args));
    ASSERT_TRUE(run.WaitFor("stageSpawned", 20.0)) << run.process.Output();
    ASSERT_EQ(run.process.Wait(0.3), -1) << "the game ended by itself: " << run.process.Output();
    run.process.Signal(c.signal);
    EXPECT_EQ(run.process.Wait(15.0), 0) << run.process.Output();
    const auto trace = run.Trace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().value("e", ""), "exit");
    EXPECT_TRUE(trace.back().contains("prefs"));
}

INSTANTIATE_TEST_SUITE_P(Runs, GameStopSignal,
                         testing::Values(StopCase{"WindowedTerm", {}, SIGTERM},
                                         StopCase{"WindowedInterrupt", {}, SIGINT},
                                         StopCase{"HeadlessTerm", {"--headless"}, SIGTERM}),
                         [](const testing::TestParamInfo<StopCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

}  // namespace
}  // namespace Engine::Testing
