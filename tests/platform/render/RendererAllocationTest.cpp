/*
 * Checks that filling and rendering a frame settles into reusing its memory. FillFrame rebuilds
 * the same busy scene each time, and the test runs it with the renderer twice uncounted, then
 * three times between the counter's Start and Stop.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/GlRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderTarget.h"
#include "tests/platform/render/AllocationCounter.h"
#include "tests/platform/render/GlContext.h"

namespace Engine {
namespace {

// Fills frame the way a game frame does: meshes, trails, particles, labels and UI text.
void FillFrame(RenderFrame& frame, const Material& wall, const Material& piece) {
    MeshLibrary& meshes = MeshLibrary::Shared();
    // The same frame is refilled each round; without this its lists would grow and have to
    // allocate.
    frame.Clear();
    frame.camera.position = {0.0f, -3.0f, -6.0f};
    frame.AddDraw(*meshes.Find("Tube"), wall,
                  DrawItem::Trs({0, 0, 100}, Quaternion::Identity(), {15, 15, 200}));
    for (int i = 0; i < 200; ++i) {
        const float a = static_cast<float>(i) * 0.7f;
        // The parameters are the same on each pass, so the 200 items share one library mesh.
        frame.AddDraw(meshes.Platform(40.0f, 0.04f, 0.12f), piece,
                      DrawItem::Trs({std::sin(a) * 7.5f, std::cos(a) * 7.5f, static_cast<float>(i)},
                                    Quaternion::Euler(0, 0, 180.0f - a * 57.3f), Vector3::One() * 15.0f));
    }
    frame.BeginTrail();
    for (int i = 0; i < 30; ++i)
        frame.AddTrailPoint({{0.0f, -6.9f, -static_cast<float>(i) * 0.2f}, 0.5f, Color::White()});
    for (int i = 0; i < 40; ++i)
        frame.particles.push_back({{0.0f, -6.0f, static_cast<float>(i) * 0.1f}, 0.2f, Color::White()});
    frame.AddLabel({0.0f, -5.0f, 4.0f}, "+1", 1.0f, Color::White());
    frame.AddImage({0, 0, 540, 120}, {0, 0, 0, 0.5f});
    frame.AddText({0, 0, 540, 120}, "Stage 12 — Уровень 12 — Étape 12, a line long enough to wrap twice",
                  36.0f, Color::White());
}

TEST(RendererAllocation, ASteadyFrameAllocatesNothing) {
    auto* gl = Testing::GlContext::Get();
    ASSERT_NE(gl, nullptr);
    gl->window.MakeContextCurrent();
    Material wall, piece;
    // The frame and target live outside the loops so that their storage carries over from the
    // warm-up to the counted frames.
    RenderFrame frame;
    RenderTarget target;
    ASSERT_TRUE(target.Create(540, 960));
    target.Bind();
    // Warm-up: meshes upload, glyphs bake, buffers and lists reach their size.
    for (int i = 0; i < 2; ++i) {
        FillFrame(frame, wall, piece);
        gl->renderer.Render(frame, 540, 960);
    }
    Testing::AllocationCounter::Start();
    for (int i = 0; i < 3; ++i) {
        FillFrame(frame, wall, piece);
        gl->renderer.Render(frame, 540, 960);
    }
    // Counting stops before the expectations, whose own allocations would otherwise be included.
    const long allocations = Testing::AllocationCounter::Stop();
    RenderTarget::BindDefault();
    EXPECT_EQ(allocations, 0);
    // Guards against a count of zero reached by drawing no sprites at all.
    EXPECT_GT(gl->renderer.Stats().spriteQuads, 0);
}

}  // namespace
}  // namespace Engine
