/*
 * Checks what a hidden window reports about its input and size, how frames are paced, and how
 * renderer names are sorted into software and hardware. The first test opens a window of its own
 * and at the end makes the shared test context current again. The second runs on that shared
 * window, so it sets the frame rate back to 0 when its timing is done. The third needs no window
 * at all.
 */
#include "platform/window/GameWindow.h"

#include <gtest/gtest.h>

#include "platform/window/SoftwareRasteriser.h"
#include "tests/platform/render/GlContext.h"

namespace Engine {
namespace {

TEST(GameWindow, ReportsItsFramebufferAsTheScreenAndQuitsOnRequest) {
    WindowSettings settings;
    settings.visible = false;
    settings.width = 300;
    settings.height = 500;
    GameWindow window;
    ASSERT_TRUE(window.Open(settings));
    InputState input;
    // An old key press and pointer press are put in by hand, so the checks below show that
    // PollInput clears them rather than finding a state that was empty anyway.
    input.keysDown.push_back(KeyCode::Escape);
    input.pointerDown = true;
    window.PollInput(input);
    // The events of an earlier frame are gone; nothing happened in this one.
    EXPECT_TRUE(input.keysDown.empty());
    EXPECT_FALSE(input.pointerDown);
    EXPECT_EQ(input.screenWidth, window.FramebufferWidth());
    EXPECT_EQ(input.screenHeight, window.FramebufferHeight());
    EXPECT_GT(input.screenWidth, 0);
    // Portrait keeps its shape whatever the screen's density.
    EXPECT_NEAR(static_cast<float>(input.screenWidth) / static_cast<float>(input.screenHeight),
                300.0f / 500.0f, 0.01f);
    // The scale is framebuffer pixels per window unit: 300 units over 600 pixels give 2.
    EXPECT_FLOAT_EQ(input.contentScale,
                    static_cast<float>(window.FramebufferWidth()) / static_cast<float>(window.WindowWidth()));
    EXPECT_FALSE(input.quitRequested);

    // The state learns of the request from the next poll, so one has to follow.
    window.RequestQuit();
    window.PollInput(input);
    EXPECT_TRUE(input.quitRequested);
    window.Close();
    EXPECT_FALSE(window.IsOpen());
    // Give the shared test context back to the GL tests.
    if (auto* gl = Testing::GlContext::Get())
        gl->window.MakeContextCurrent();
}

TEST(GameWindow, FrameRateCapHoldsFramesApart) {
    auto* gl = Testing::GlContext::Get();
    ASSERT_NE(gl, nullptr);
    gl->window.SetTargetFrameRate(50);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 6; ++i)
        gl->window.EndFrame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The shared window outlives this test; a rate left at 50 would slow later tests that draw on
    // it.
    gl->window.SetTargetFrameRate(0);
    // Six frames at 50 per second: the first sets the pace, five more wait 20 ms each.
    EXPECT_GE(seconds, 0.095);
}

TEST(GameWindow, SoftwareRasterisersAreToldApartByTheirRendererName) {
    // LLVM appears in software and hardware names alike, so that word alone cannot settle a case.
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
        {"GDI Generic", true},
        {"SWR (LLVM 10.0.0, 8 bits)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"Adreno (TM) 640", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

}  // namespace
}  // namespace Engine
