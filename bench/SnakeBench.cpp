// The snake's per-frame wall search with 100 holders: every holder asks for the wall point nearest to
// where it is heading. Timed with the plain scan over all 360 degrees and with the local search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "puzzle/holder/WallPoints.h"

namespace {

using Engine::Vector3;
using Scripts::Holder::WallPoints;

// The shipped snake: holders, and the tube radius in world units.
constexpr int kSnakeHolders = 100;
constexpr float kRadius = 7.5f;
// Frames of recorded snake motion the benchmark cycles through.
constexpr int kFrames = 600;
// Headless frame length, seconds, and the snake's follow rates per second (shipped HolderConfig).
constexpr float kSnakeFrame = 1.0f / 60.0f;
constexpr float kMinSpeed = 10.0f;
constexpr float kMaxSpeed = 30.0f;
constexpr float kSmoothing = 40.0f;

WallPoints MakeWall() {
    std::vector<Vector3> points;
    for (int a = 0; a < 360; ++a) {
        const float rad = static_cast<float>(a) * Engine::Mathf::Deg2Rad;
        points.push_back({std::sin(rad) * kRadius, std::cos(rad) * kRadius, 0.0f});
    }
    WallPoints wall;
    wall.Assign(std::move(points));
    return wall;
}

// The xy points the holders look up, frame by frame, while the ball steers around the wall: each
// holder heads for the ball's point with a lag that grows with its index and settles on the wall.
std::vector<Vector3> RecordQueries(const WallPoints& wall) {
    std::vector<Vector3> holders(kSnakeHolders, Vector3{0.0f, -0.9f * kRadius, 0.0f});
    std::vector<Vector3> queries;
    queries.reserve(static_cast<std::size_t>(kSnakeHolders * kFrames));
    for (int f = 0; f < kFrames; ++f) {
        const float steer =
            2.5f * std::sin(static_cast<float>(f) * kSnakeFrame * 0.8f);  // radians from the bottom
        const Vector3 anchor{std::sin(steer) * kRadius, -std::cos(steer) * kRadius, 0.0f};
        for (int i = 0; i < kSnakeHolders; ++i) {
            Vector3& h = holders[static_cast<std::size_t>(i)];
            const float t = std::min(
                1.0f, std::max(kSnakeFrame * kMaxSpeed / static_cast<float>(i + 1), kSnakeFrame * kMinSpeed));
            const Vector3 l = h + (anchor - h) * t;
            queries.push_back(l);
            const Vector3 w = wall.Points()[wall.Nearest(l.x, l.y)];
            h = h + (w * 0.9f - h) * std::min(1.0f, kSnakeFrame * kSmoothing);
        }
    }
    return queries;
}

template <bool kFast>
void SnakeFrame(benchmark::State& state) {
    const WallPoints wall = MakeWall();
    const std::vector<Vector3> queries = RecordQueries(wall);
    std::size_t frame = 0;
    for (auto _ : state) {
        const Vector3* q = queries.data() + frame * kSnakeHolders;
        std::size_t sum = 0;
        for (int i = 0; i < kSnakeHolders; ++i)
            sum += kFast ? wall.Nearest(q[i].x, q[i].y) : wall.NearestByScan(q[i].x, q[i].y);
        benchmark::DoNotOptimize(sum);
        frame = (frame + 1) % kFrames;
    }
    state.SetItemsProcessed(state.iterations() * kSnakeHolders);
}

// One frame of 100 holders, each scanning all 360 wall points.
void BM_SnakeWallSearch100HoldersScan(benchmark::State& state) {
    SnakeFrame<false>(state);
}
BENCHMARK(BM_SnakeWallSearch100HoldersScan);

// The same frame with the local search.
void BM_SnakeWallSearch100HoldersLocal(benchmark::State& state) {
    SnakeFrame<true>(state);
}
BENCHMARK(BM_SnakeWallSearch100HoldersLocal);

}  // namespace
