// A headless run stays off every display, GPU and sound device, whether or not a display exists.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/platform/window/GameProcess.h"

namespace Engine::Testing {
namespace {

struct DeviceCase {
    const char* name;
    std::vector<std::string> unsetEnv;
};

void PrintTo(const DeviceCase& c, std::ostream* os) {
    *os << c.name;
}

// Libraries that are only loaded when a GL context, a display connection or a system sound device
// is opened (linked libraries such as libGL's dispatcher load with the program and do not count).
const char* const kDeviceLibraries[] = {"_dri.so", "libGLX_mesa", "libEGL_mesa",
                                        "libLLVM", "libXrandr",   "libpulse"};

class HeadlessDevices : public testing::TestWithParam<DeviceCase> {};

TEST_P(HeadlessDevices, OpensNoDisplayGpuOrSoundDevice) {
    const std::string trace = ScratchPath("rendercheck_trace_", ".jsonl");
    GameProcess game;
    GameProcess::Options options;
    options.args = {"--headless", "--prefs", ":memory:", "--trace", trace};
    options.unsetEnv = GetParam().unsetEnv;
    options.outputPath = ScratchPath("rendercheck_out_", ".txt");
    ASSERT_TRUE(game.Start(options));
    // Let the game get into its main menu, with music and UI loaded, before looking at it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ReadFile(trace).find("\"stageSpawned\"") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline && game.Wait(0.05) == -1) {
    }
    ASSERT_TRUE(game.Running()) << game.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const std::string proc = "/proc/" + std::to_string(game.pid());
    const std::string maps = ReadFile(proc + "/maps");
    ASSERT_FALSE(maps.empty());
    for (const char* library : kDeviceLibraries)
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is loaded";
    for (const auto& fd : std::filesystem::directory_iterator(proc + "/fd")) {
        std::error_code ec;
        const std::string target = std::filesystem::read_symlink(fd.path(), ec).string();
        EXPECT_EQ(target.rfind("socket:", 0), std::string::npos)
            << "a socket is open (display or sound server)";
        EXPECT_EQ(target.rfind("/dev/dri", 0), std::string::npos) << target;
        EXPECT_EQ(target.rfind("/dev/snd", 0), std::string::npos) << target;
    }

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(15.0), 0);
    const std::string output = game.Output();
    for (const char* noise : {"GLFW", "display", "DISPLAY", "ALSA", "No sound device", "warning"})
        EXPECT_EQ(output.find(noise), std::string::npos) << noise << " in:\n" << output;
    std::filesystem::remove(trace);
    std::filesystem::remove(options.outputPath);
}

INSTANTIATE_TEST_SUITE_P(Runs, HeadlessDevices,
                         testing::Values(DeviceCase{"WithTheTestDisplay", {}},
                                         DeviceCase{"WithoutDisplayOrSoundDriverChoice",
                                                    {"DISPLAY", "WAYLAND_DISPLAY", "ALSOFT_DRIVERS"}}),
                         [](const testing::TestParamInfo<DeviceCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

}  // namespace
}  // namespace Engine::Testing
