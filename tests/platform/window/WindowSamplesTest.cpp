/*
 * Opens a new window backend for each requested sample count, compares the count it ends up with,
 * then resizes the window and plays frames until the framebuffer follows. One more frame is drawn
 * at the new size and saved as a picture before it ends. Each backend is gone by the end of its
 * round, so the shared test context is made current again after the last one.
 */
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/runtime/GlWindowBackend.h"
#include "platform/scene/World.h"
#include "tests/platform/render/GlContext.h"
#include "tests/platform/window/GameProcess.h"
#include "tests/platform/window/XDisplay.h"

namespace Engine::Testing {
namespace {

// The window draws 4 samples per pixel on a GPU and one on a driver that rasterises on the CPU,
// unless a count is asked for; a multisampled window keeps its samples when it is resized, and
// its frames are still pictured.
TEST(WindowSamples, ASoftwareRasteriserDrawsOneSampleUnlessAskedForMore) {
    if (!XDisplay::Shared().IsOpen())
        GTEST_SKIP() << "no X display (run under xvfb-run)";
    // With -1 the driver decides: 1 in software, 4 on a GPU. Both 0 and 1 give one sample, and 4
    // is kept even in software.
    const struct {
        int asked;
        int onSoftware;
        int onGpu;
    } cases[] = {{-1, 1, 4}, {0, 1, 1}, {1, 1, 1}, {4, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE("asked for " + std::to_string(c.asked));
        GlWindowBackend backend;
        GlWindowBackend::Settings settings;
        settings.width = 270;
        settings.height = 480;
        settings.dataDir = TILETUBE_DATA_DIR;
        settings.samples = c.asked;
        std::string error;
        ASSERT_TRUE(backend.Open(settings, error)) << error;
        EXPECT_EQ(backend.window().Samples(), 1) << "the window's own framebuffer is never multisampled";
        // The driver's kind is known only once the window is open, so the expected column is
        // picked here.
        EXPECT_EQ(backend.Samples(), backend.window().SoftwareRasteriser() ? c.onSoftware : c.onGpu)
            << backend.window().RendererName();

        World world;
        const int before = backend.Samples();
        glfwSetWindowSize(backend.window().NativeHandle(), 200, 300);
        // The new size may take some frames to arrive, so frames are played until the width is 200
        // or two seconds are up.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (backend.window().FramebufferWidth() != 200 && std::chrono::steady_clock::now() < deadline) {
            float dt = 0.0f;
            ASSERT_TRUE(backend.BeginFrame(dt));
            backend.Render(world);
            backend.EndFrame();
        }
        ASSERT_EQ(backend.window().FramebufferWidth(), 200);
        float dt = 0.0f;
        ASSERT_TRUE(backend.BeginFrame(dt));
        backend.Render(world);
        EXPECT_EQ(backend.Samples(), before);
        // The picture is taken between Render and EndFrame, while the drawn frame is still open.
        const std::string picture = ScratchPath("window_samples_", ".png");
        EXPECT_TRUE(backend.WriteScreenshot(picture.c_str()));
        backend.EndFrame();
        std::error_code ec;
        std::filesystem::remove(picture, ec);
    }
    if (auto* gl = GlContext::Get())
        gl->window.MakeContextCurrent();
}

}  // namespace
}  // namespace Engine::Testing
