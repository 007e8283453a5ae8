#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "bench/ReferenceRenderer.h"
#include "bench/session/GameSession.h"
#include "platform/graphics/SceneRenderer.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderTarget.h"
#include "platform/runtime/UiBridge.h"
#include "platform/window/GameWindow.h"

namespace {

using namespace Engine;

// A stage as the game lays it out: tube diameter, ring spacing and tube length in world units.
constexpr float kTubeSize = 15.0f;
constexpr float kRingSpacing = 12.0f;
constexpr int kRings = 40;
constexpr int kPlatformsPerRing = 10;
constexpr int kTiles = 30;
constexpr int kHolders = 100;
constexpr float kTubeLength = kRings * kRingSpacing + 40.0f;

// One hidden window and renderer for every benchmark of the run; null without a display.
struct GlBench {
    GameWindow window;
    GlRenderer renderer;
    bool ready = false;

    static GlBench* Get() {
        static GlBench* bench = [] {
            auto* b = new GlBench();
            WindowSettings settings;
            settings.visible = false;
            settings.vsync = false;
            settings.targetFrameRate = 0;
            b->ready = b->window.Open(settings) && b->renderer.Initialize();
            return b;
        }();
        return bench->ready ? bench : nullptr;
    }

    // The minimal reference renderer, made on first use in this context; null when its shader does
    // not build.
    Bench::ReferenceRenderer* Reference() {
        if (!_reference) {
            window.MakeContextCurrent();
            _reference = std::make_unique<Bench::ReferenceRenderer>();
            _referenceReady = _reference->Initialize();
        }
        return _referenceReady ? _reference.get() : nullptr;
    }

private:
    std::unique_ptr<Bench::ReferenceRenderer> _reference;
    bool _referenceReady = false;
};

// The bench's window with an offscreen target of the benchmark's width, height and samples
// (range 0, 1 and 2) bound; null, with the benchmark skipped, without a display or when the driver
// refuses the target.
GlBench* BindTarget(benchmark::State& state, RenderTarget& target) {
    GlBench* gl = GlBench::Get();
    if (!gl) {
        state.SkipWithError("no display or no OpenGL 3.3 (run under xvfb-run)");
        return nullptr;
    }
    gl->window.MakeContextCurrent();
    if (!target.Create(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                       static_cast<int>(state.range(2)))) {
        state.SkipWithError("the driver refused an offscreen image of that size");
        return nullptr;
    }
    target.Bind();
    return gl;
}

// Seconds until draw's picture is finished: glFinish makes it the time the software renderer takes
// to draw it, not just to queue the commands.
template <class Draw>
double SecondsToFinish(Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct StageScene {
    Material tube, ball, platform, tile, holder;
    RenderFrame frame;

    StageScene() {
        tube.color = {0.45f, 0.75f, 0.5f, 1.0f};
        ball.color = {0.95f, 0.55f, 0.2f, 1.0f};
        platform.color = {0.95f, 0.95f, 0.9f, 1.0f};
        tile.color = {0.9f, 0.3f, 0.4f, 1.0f};
        holder.color = {0.85f, 0.87f, 0.93f, 1.0f};
        holder.lit = false;
        // As the shipped theme shades them: stripes on the platforms, bands down the tube.
        platform.pattern = MaterialPattern::Stripes;
        platform.patternColor = {0.98f, 0.32f, 0.2f, 1.0f};
        platform.patternScale = {0.8f, 1.0f};
        tube.pattern = MaterialPattern::Bands;
        tube.patternColor = {0.3f, 0.55f, 0.36f, 0.35f};
        tube.patternScale = {0.25f, 1.0f};
        tube.rim.a = 0.0f;
        ball.specular = 0.6f;

        // The main camera rides inside the tube, behind and above the ball.
        frame.camera.position = {0.0f, -3.0f, -6.0f};
        frame.camera.rotation = Quaternion::Euler(14.0f, 0.0f, 0.0f);
        frame.camera.fieldOfView = 62.0f;
        frame.camera.farClip = 250.0f;
        frame.light.fog = true;
        frame.light.fogColor = {0.55f, 0.8f, 0.95f, 1.0f};
        frame.light.fogStart = 60.0f;
        frame.light.fogEnd = 190.0f;

        MeshLibrary& meshes = MeshLibrary::Shared();
        frame.AddDraw(*meshes.Find("Tube"), tube,
                      DrawItem::Trs({0.0f, 0.0f, kTubeLength * 0.5f - 20.0f}, Quaternion::Identity(),
                                    {kTubeSize, kTubeSize, kTubeLength}));
        frame.AddDraw(*meshes.Find("Sphere"), ball,
                      DrawItem::Trs({0.0f, -6.9f, 6.0f}, Quaternion::Identity(), Vector3::One() * 1.2f));
        const Mesh& piece = *meshes.Find("Platform");
        for (int ring = 0; ring < kRings; ++ring) {
            for (int slot = 0; slot < kPlatformsPerRing; ++slot) {
                const float theta =
                    360.0f / kPlatformsPerRing * static_cast<float>(slot) + 7.0f * static_cast<float>(ring);
                const float rad = theta * 0.017453292f;
                const Vector3 wall{std::sin(rad) * kTubeSize * 0.5f, std::cos(rad) * kTubeSize * 0.5f,
                                   kRingSpacing * static_cast<float>(ring + 1)};
                frame.AddDraw(piece, platform,
                              DrawItem::Trs(wall, Quaternion::Euler(0.0f, 0.0f, 180.0f - theta),
                                            Vector3::One() * kTubeSize));
            }
        }
        const Mesh& tileMesh = *meshes.Find("Tile");
        for (int i = 0; i < kTiles; ++i) {
            const float rad = static_cast<float>(i) * 0.9f;
            frame.AddDraw(
                tileMesh, tile,
                DrawItem::Trs(
                    {std::sin(rad) * 5.0f, std::cos(rad) * 5.0f, 10.0f + 15.0f * static_cast<float>(i)},
                    Quaternion::Euler(0.0f, 20.0f * static_cast<float>(i), 0.0f), Vector3::One() * 1.6f));
        }
        // Holders: a grid of frames low in the view, as the puzzle board shows them.
        const Mesh& holderMesh = *meshes.Find("HolderFrame");
        for (int i = 0; i < kHolders; ++i) {
            const float x = -4.5f + static_cast<float>(i % 10);
            const float y = -5.5f - 0.2f * static_cast<float>(i / 10);
            frame.AddDraw(holderMesh, holder,
                          DrawItem::Trs({x, y, 4.0f + 0.3f * static_cast<float>(i / 10)},
                                        Quaternion::Euler(-60.0f, 0.0f, 0.0f), Vector3::One() * 0.8f));
        }
    }
};

// Times one frame drawn offscreen at width x height with samples per pixel by draw(frame, width,
// height): frame, or the synthetic stage when null.
template <class Draw, class Report>
void TimeStage(benchmark::State& state, Draw draw, Report report, const RenderFrame* frame = nullptr) {
    RenderTarget target;
    if (!BindTarget(state, target))
        return;
    const int width = target.Width();
    const int height = target.Height();
    StageScene scene;
    const RenderFrame& drawn = frame ? *frame : scene.frame;
    for (int i = 0; i < 3; ++i)  // warm up: shaders, mesh buffers and instance buffers reach their size
        SecondsToFinish([&] { draw(drawn, width, height); });
    double totalSeconds = 0.0;
    for (auto _ : state) {
        const double seconds = SecondsToFinish([&] { draw(drawn, width, height); });
        state.SetIterationTime(seconds);
        totalSeconds += seconds;
    }
    report(state);
    state.counters["samples"] = target.Samples();
    if (state.iterations() > 0)
        state.counters["frameMs"] = totalSeconds * 1000.0 / static_cast<double>(state.iterations());
    RenderTarget::BindDefault();
}

// The game's renderer.
void BM_RenderStage(benchmark::State& state) {
    GlBench* gl = GlBench::Get();
    TimeStage(
        state, [&](const RenderFrame& frame, int w, int h) { gl->renderer.Render(frame, w, h); },
        [&](benchmark::State& s) {
            const RenderStats& stats = gl->renderer.Stats();
            s.counters["drawCalls"] = stats.drawCalls;
            s.counters["meshBatches"] = stats.meshBatches;
            s.counters["instances"] = stats.instances;
            s.counters["triangles"] = stats.triangles;
        });
}

// The minimal reference: same meshes and instanced batches, a shader that only transforms and
// applies plain diffuse light. Our frame over this one is the renderer's overhead.
void BM_ReferenceStage(benchmark::State& state) {
    Bench::ReferenceRenderer* reference = GlBench::Get() ? GlBench::Get()->Reference() : nullptr;
    if (GlBench::Get() && !reference) {
        state.SkipWithError("the reference shader does not build");
        return;
    }
    TimeStage(
        state, [&](const RenderFrame& frame, int w, int h) { reference->Render(frame, w, h); },
        [&](benchmark::State& s) { s.counters["drawCalls"] = reference->DrawCalls(); });
}

// Our renderer and the reference on one frame, alternated every iteration so both see the same
// load: the machine is shared and separate runs of one benchmark differ by up to 2x. Reports the
// median time of each and the median of the per-pair ratios.
void TimePair(benchmark::State& state, const RenderFrame& frame) {
    RenderTarget target;
    GlBench* gl = BindTarget(state, target);
    if (!gl)
        return;
    Bench::ReferenceRenderer* reference = gl->Reference();
    if (!reference) {
        state.SkipWithError("the reference shader does not build");
        return;
    }
    const int width = target.Width();
    const int height = target.Height();
    auto ours = [&] { gl->renderer.Render(frame, width, height); };
    auto theirs = [&] { reference->Render(frame, width, height); };
    for (int i = 0; i < 3; ++i) {  // warm up both
        SecondsToFinish(ours);
        SecondsToFinish(theirs);
    }
    std::vector<double> oursSeconds, theirSeconds, ratios;
    for (auto _ : state) {
        const double a = SecondsToFinish(ours);
        const double b = SecondsToFinish(theirs);
        state.SetIterationTime(a);
        oursSeconds.push_back(a);
        theirSeconds.push_back(b);
        ratios.push_back(a / b);
    }
    auto median = [](std::vector<double> v) {
        if (v.empty())
            return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["oursMs"] = median(oursSeconds) * 1000.0;
    state.counters["referenceMs"] = median(theirSeconds) * 1000.0;
    state.counters["ratio"] = median(ratios);
    state.counters["drawCalls"] = gl->renderer.Stats().drawCalls;
    state.counters["referenceDrawCalls"] = reference->DrawCalls();
    state.counters["samples"] = target.Samples();
    RenderTarget::BindDefault();
}

// A frame with every material's look switched off: no pattern, rim or highlight, the colour,
// light, picture, emission and fog kept. Ours against the reference on it is the renderer's own
// cost; the difference from the full frame is what the look costs.
struct PlainFrame {
    std::map<const Material*, std::unique_ptr<Material>> materials;
    RenderFrame frame;

    explicit PlainFrame(const RenderFrame& source) {
        frame.camera = source.camera;
        frame.light = source.light;
        frame.items = source.items;
        for (DrawItem& item : frame.items) {
            std::unique_ptr<Material>& plain = materials[item.material];
            if (!plain) {
                plain = std::make_unique<Material>();
                plain->color = item.material->color;
                plain->lit = item.material->lit;
                plain->texture = item.material->texture;
                plain->emission = item.material->emission;
                plain->rim.a = 0.0f;
            }
            item.material = plain.get();
        }
    }
};

// The synthetic stage above, ours against the reference.
void BM_RenderPair(benchmark::State& state) {
    StageScene scene;
    TimePair(state, scene.frame);
}

// The synthetic stage with its look switched off.
void BM_RenderPlainPair(benchmark::State& state) {
    StageScene scene;
    PlainFrame plain(scene.frame);
    TimePair(state, plain.frame);
}

// A frame of the shipped game in play on the largest shipped stage (its own materials: the
// tube's panels and rim, the platforms' stripes, rim and highlight), 3D items only, since the
// reference draws nothing else. Null, with the benchmark skipped, when the game does not compose.
const RenderFrame* ShippedFrame(benchmark::State& state) {
    if (!GlBench::Get()) {
        state.SkipWithError("no display or no OpenGL 3.3 (run under xvfb-run)");
        return nullptr;
    }
    static Bench::GameSession* session = nullptr;  // one composed game per process
    static RenderFrame frame;
    if (!session) {
        session = new Bench::GameSession({});
        if (!session->error().empty()) {
            state.SkipWithError(session->error().c_str());
            return nullptr;
        }
        for (int i = 0; i < 60; ++i)  // into play: the rings ahead are shown and the ball rolls
            session->Frame();
        RenderFrame full;
        SceneRenderer::Build(session->world(), full);
        frame.camera = full.camera;
        frame.light = full.light;
        frame.items = full.items;
        GlBench* gl = GlBench::Get();
        gl->window.MakeContextCurrent();
        for (const DrawItem& item : frame.items)
            gl->renderer.Prepare(*item.material);
    }
    if (!session->error().empty()) {
        state.SkipWithError(session->error().c_str());
        return nullptr;
    }
    state.counters["items"] = static_cast<double>(frame.items.size());
    return &frame;
}

void BM_RenderShippedPair(benchmark::State& state) {
    if (const RenderFrame* frame = ShippedFrame(state))
        TimePair(state, *frame);
}

// The shipped frame with its look switched off.
void BM_RenderShippedPlainPair(benchmark::State& state) {
    if (const RenderFrame* frame = ShippedFrame(state)) {
        PlainFrame plain(*frame);
        TimePair(state, plain.frame);
    }
}

// Full-screen UI layers as a result screen stacks them over play: a dimmer in a plain colour, a
// panel picture and a second plain layer, blended, range(3) times. The software rasteriser fills
// every pixel of each; this measures what a layer costs.
void BM_UiFill(benchmark::State& state) {
    StageScene scene;
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const ScreenRect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    for (int i = 0; i < state.range(3); ++i) {
        scene.frame.AddImage(screen, Color{0.0f, 0.0f, 0.0f, 0.4f});
        scene.frame.AddImage(screen, Color{1.0f, 1.0f, 1.0f, 0.5f}, "ui/sprites/RoundedPanel.png");
        scene.frame.AddImage(screen, Color{0.2f, 0.4f, 0.8f, 0.3f});
    }
    GlBench* gl = GlBench::Get();
    TimeStage(
        state, [&](const RenderFrame& frame, int w, int h) { gl->renderer.Render(frame, w, h); },
        [&](benchmark::State& s) {
            s.counters["uiDrawCalls"] = gl->renderer.Stats().uiDrawCalls;
            s.counters["drawCalls"] = gl->renderer.Stats().drawCalls;
        },
        &scene.frame);
}

// Building one frame's draw list (3D items, trails, particles, labels and the UI layer) from the
// shipped game in play on the largest shipped stage (found in the data), with its rings repeated range(0)
// times. No GL: this is the CPU work every drawn frame does before the renderer sees it.
void BM_DrawListLargest(benchmark::State& state) {
    InstallUiBridge();  // the UI layer, as the shipped game draws it
    Bench::GameSession session({.ringCopies = static_cast<int>(state.range(0))});
    if (!session.error().empty()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    RenderFrame frame;
    for (int i = 0; i < 60; ++i)  // into play: the rings ahead are shown and the ball rolls
        session.Frame();
    for (auto _ : state) {
        state.PauseTiming();
        session.Frame();
        session.RestartIfFinished();
        state.ResumeTiming();
        SceneRenderer::Build(session.world(), frame);
        benchmark::DoNotOptimize(frame.items.data());
    }
    state.counters["items"] = static_cast<double>(frame.items.size());
    state.counters["ui"] = static_cast<double>(frame.ui.size());
}
BENCHMARK(BM_DrawListLargest)
    ->ArgName("ringCopies")
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(5);

#define STAGE_SIZES             \
    Args({540, 960, 1})         \
        ->Args({540, 960, 4})   \
        ->Args({1080, 1920, 1}) \
        ->Args({1080, 1920, 4}) \
        ->UseManualTime()       \
        ->Unit(benchmark::kMillisecond)
BENCHMARK(BM_RenderStage)->STAGE_SIZES;
BENCHMARK(BM_ReferenceStage)->STAGE_SIZES;
BENCHMARK(BM_UiFill)
    ->ArgNames({"w", "h", "samples", "layers"})
    ->Args({540, 960, 1, 0})
    ->Args({540, 960, 1, 1})
    ->Args({540, 960, 1, 3})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPair)->STAGE_SIZES->Iterations(40);
BENCHMARK(BM_RenderShippedPair)->STAGE_SIZES->Iterations(40);
BENCHMARK(BM_RenderPlainPair)->STAGE_SIZES->Iterations(40);
BENCHMARK(BM_RenderShippedPlainPair)->STAGE_SIZES->Iterations(40);

}  // namespace
