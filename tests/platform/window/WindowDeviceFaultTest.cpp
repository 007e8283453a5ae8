// What the window does when the device misbehaves: a tiny window, a minimised one, lost focus, a
// frame that takes a second, no sound device. In process on the real window backend where exact
// figures are wanted, and on the real game from outside where the whole loop must hold.

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/runtime/GlWindowBackend.h"
#include "platform/scene/World.h"
#include "tests/platform/render/GlContext.h"
#include "tests/platform/window/GameProcess.h"
#include "tests/platform/window/XDisplay.h"

namespace Engine::Testing {
namespace {

using Clock = std::chrono::steady_clock;

// The real window backend on the test display, and the log lines it writes.
class WindowDeviceFaults : public testing::Test {
protected:
    void SetUp() override {
        if (!XDisplay::Shared().IsOpen())
            GTEST_SKIP() << "no X display (run under xvfb-run)";
        GlWindowBackend::Settings settings;
        settings.width = 270;
        settings.height = 480;
        settings.dataDir = TILETUBE_DATA_DIR;
        std::string error;
        ASSERT_TRUE(backend.Open(settings, error)) << error;
        sink = Log::AddSink([this](LogLevel, const std::string& text) { logged.push_back(text); });
        Input::Reset();
    }
    void TearDown() override {
        Log::RemoveSink(sink);
        Input::Reset();
        // Give the shared test context back to the GL tests.
        if (auto* gl = GlContext::Get())
            gl->window.MakeContextCurrent();
    }
    // One frame as the game runs it: the measured length, or -1 when the frame is not played.
    float Frame() {
        float dt = -1.0f;
        EXPECT_TRUE(backend.BeginFrame(dt));
        if (backend.Suspended())
            return -1.0f;
        backend.Render(world);
        backend.EndFrame();
        return dt;
    }
    // Plays frames until the framebuffer has the size, for up to two seconds.
    bool FramesUntilSize(int width, int height) {
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        while (Clock::now() < deadline) {
            Frame();
            if (backend.window().FramebufferWidth() == width &&
                backend.window().FramebufferHeight() == height)
                return true;
        }
        return false;
    }

    GlWindowBackend backend;
    World world;
    int sink = 0;
    std::vector<std::string> logged;
};

// A frame that takes a second moves the game on by the 0.1 s cap, and the stall is logged.
TEST_F(WindowDeviceFaults, AFrameThatTakesASecondMovesTheGameOnByTheCap) {
    EXPECT_EQ(Frame(), 0.0f);  // the first frame has no length
    // Ordinary frames are short, but a slow machine (the sanitizers) may reach the cap itself.
    EXPECT_LE(Frame(), 0.1f);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_FLOAT_EQ(Frame(), 0.1f);
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back().rfind("Window: a frame took 1.", 0), 0u) << logged.back();
    EXPECT_LE(Frame(), 0.1f);  // the stall is not carried into the next frame
}

// The loop is held to the frame rate (60 a second unless the game names one), although the
// backend names the rate every frame.
TEST_F(WindowDeviceFaults, FramesComeNoFasterThanTheTargetFrameRate) {
    Frame();
    const auto start = Clock::now();
    for (int i = 0; i < 6; ++i)
        Frame();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Six frames of an empty world at 60 a second: 16.7 ms apart.
    EXPECT_GE(seconds, 0.095);
}

// While minimised no frame is played; the first frame back has no length, so the time away never
// reaches the game.
TEST_F(WindowDeviceFaults, AMinimisedWindowPlaysNoFramesAndComesBackWithoutAJump) {
    Frame();
    Frame();
    backend.window().OnIconified(true);
    const auto away = Clock::now();
    int played = 0;
    while (Clock::now() - away < std::chrono::milliseconds(600))
        played += Frame() >= 0.0f ? 1 : 0;
    EXPECT_EQ(played, 0);
    backend.window().OnIconified(false);
    EXPECT_EQ(Frame(), 0.0f);
    EXPECT_LT(Frame(), 0.1f);
}

// A finger (or button) held when the focus goes is let go: its release goes to another program.
TEST_F(WindowDeviceFaults, LosingTheFocusLetsGoOfTheHeldPointer) {
    XDisplay& display = XDisplay::Shared();
    const XDisplay::WindowId window = display.WaitForWindowOf(::getpid(), 5.0);
    ASSERT_NE(window, 0u);
    display.Button(window, 100, 200, true);
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (!Input::GetMouseButton() && Clock::now() < deadline)
        Frame();
    ASSERT_TRUE(Input::GetMouseButton());
    backend.window().OnFocusChanged(false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    Frame();
    EXPECT_FALSE(Input::GetMouseButton());
}

// A window dragged down to one pixel, and back, draws and lays out at what it has.
TEST_F(WindowDeviceFaults, ATinyWindowDrawsAndComesBackToItsSize) {
    const int width = backend.window().FramebufferWidth();
    const int height = backend.window().FramebufferHeight();
    glfwSetWindowSize(backend.window().NativeHandle(), 1, 1);
    ASSERT_TRUE(FramesUntilSize(1, 1));
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    glfwSetWindowSize(backend.window().NativeHandle(), 270, 480);
    ASSERT_TRUE(FramesUntilSize(width, height));
    EXPECT_EQ(Screen::width(), width);
    EXPECT_EQ(Screen::height(), height);
}

// The real game, windowed, meets every device fault in one run and ends normally: game time never
// moves on by more than 0.1 s a frame, the time minimised and stopped does not count, the sound
// device it lacks is said once, and nothing is logged as an error.
TEST(WindowDeviceFaultsInTheGame, TheGameHoldsThroughResizeFocusStallMinimiseAndNoSound) {
    XDisplay& display = XDisplay::Shared();
    if (!display.IsOpen())
        GTEST_SKIP() << "no X display (run under xvfb-run)";
    const std::string trace = ScratchPath("rendercheck_trace_", ".jsonl");
    GameProcess game;
    GameProcess::Options options;
    constexpr double kGameSeconds = 4.0;
    options.args = {"--screen", "270x480", "--seconds", "4", "--prefs", ":memory:", "--trace", trace};
    options.setEnv = {"ALSOFT_DRIVERS=no-such-driver"};  // no sound device opens
    options.outputPath = ScratchPath("rendercheck_out_", ".txt");
    ASSERT_TRUE(game.Start(options));
    const XDisplay::WindowId window = display.WaitForWindowOf(game.pid(), 20.0);
    ASSERT_NE(window, 0u) << game.Output();
    // The faults come once frames are being played (the main menu is up).
    const auto menuDeadline = Clock::now() + std::chrono::seconds(20);
    while (ReadFile(trace).find("\"stageSpawned\"") == std::string::npos && Clock::now() < menuDeadline &&
           game.Wait(0.05) == -1) {
    }
    ASSERT_EQ(game.Wait(0.0), -1) << game.Output();
    const auto shown = Clock::now();

    display.Resize(window, 1, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    display.Resize(window, 270, 480);
    display.FocusAway(window);
    game.Signal(SIGSTOP);  // one frame takes a second
    std::this_thread::sleep_for(std::chrono::seconds(1));
    game.Signal(SIGCONT);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    display.SetMinimised(window, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    display.SetMinimised(window, false);

    ASSERT_EQ(game.Wait(30.0), 0) << game.Output();
    const double wall = std::chrono::duration<double>(Clock::now() - shown).count();
    // What was left of 4 s of game time, plus at least 0.9 s of the stop and 1.4 s minimised.
    EXPECT_GT(wall, kGameSeconds - 0.5 + 2.3);

    std::istringstream in(ReadFile(trace));
    std::string text;
    nlohmann::json previous;
    int stalls = 0, noSound = 0;
    while (std::getline(in, text)) {
        const nlohmann::json line = nlohmann::json::parse(text);
        if (line["e"] == "log") {
            EXPECT_NE(line["level"], "error") << text;
            const std::string said = line["text"];
            stalls += said.rfind("Window: a frame took", 0) == 0 ? 1 : 0;
            noSound += said.find("No sound device") != std::string::npos ? 1 : 0;
        }
        if (!previous.is_null()) {
            const double frames = line["f"].get<double>() - previous["f"].get<double>();
            const double seconds = line["t"].get<double>() - previous["t"].get<double>();
            EXPECT_LE(seconds, 0.1 * frames + 1e-3) << previous.dump() << "\n" << text;
        }
        previous = line;
    }
    EXPECT_EQ(previous.value("e", ""), "exit");
    EXPECT_LE(previous["t"].get<double>(), kGameSeconds + 0.1);
    EXPECT_GE(stalls, 1) << ReadFile(trace).substr(0, 4000);
    EXPECT_EQ(noSound, 1) << game.Output();
    std::filesystem::remove(trace);
    std::filesystem::remove(options.outputPath);
}

}  // namespace
}  // namespace Engine::Testing
