// The snake's per-frame wall search with 100 holders: every holder asks for the wall point nearest to
// where it is heading. Timed with the plain scan over all 360 degrees and with the grids, on the
// points a stage of play really asks (recorded from the game) and on a made-up snake.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "puzzle/holder/WallPoints.h"
#include "session/GameSession.h"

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

// The points play really asks: one whole stage of the largest shipped stage in snake mode.
const Bench::SnakeQueries& PlayQueries() {
    static const Bench::SnakeQueries recorded = Bench::RecordSnakeQueries();
    return recorded;
}

template <bool kFast>
void SnakeFrame(benchmark::State& state, const WallPoints& wall, const std::vector<Vector3>& queries) {
    const std::size_t frames = queries.size() / kSnakeHolders;
    std::size_t frame = 0;
    for (auto _ : state) {
        const Vector3* q = queries.data() + frame * kSnakeHolders;
        std::size_t sum = 0;
        for (int i = 0; i < kSnakeHolders; ++i)
            sum += kFast ? wall.Nearest(q[i].x, q[i].y) : wall.NearestByScan(q[i].x, q[i].y);
        benchmark::DoNotOptimize(sum);
        frame = (frame + 1) % frames;
    }
    state.SetItemsProcessed(state.iterations() * kSnakeHolders);
}

template <bool kFast>
void PlayFrame(benchmark::State& state) {
    const Bench::SnakeQueries& play = PlayQueries();
    if (!play.error.empty() || play.queries.size() < kSnakeHolders) {
        state.SkipWithError(play.error.empty() ? "no queries recorded" : play.error.c_str());
        return;
    }
    WallPoints wall;
    wall.Assign(play.wall);
    SnakeFrame<kFast>(state, wall, play.queries);
    state.counters["queries"] = static_cast<double>(play.queries.size());
}

// One frame's worth (100 queries) of the points play asks, each scanning all 360 wall points.
void BM_SnakeWallSearchPlayScan(benchmark::State& state) {
    PlayFrame<false>(state);
}
BENCHMARK(BM_SnakeWallSearchPlayScan);

// The same queries through the grids.
void BM_SnakeWallSearchPlayGrid(benchmark::State& state) {
    PlayFrame<true>(state);
}
BENCHMARK(BM_SnakeWallSearchPlayGrid);

// A made-up snake that stays near the wall (the earlier measurement), with the scan and the grids.
void BM_SnakeWallSearch100HoldersScan(benchmark::State& state) {
    const WallPoints wall = MakeWall();
    SnakeFrame<false>(state, wall, RecordQueries(wall));
}
BENCHMARK(BM_SnakeWallSearch100HoldersScan);

void BM_SnakeWallSearch100HoldersLocal(benchmark::State& state) {
    const WallPoints wall = MakeWall();
    SnakeFrame<true>(state, wall, RecordQueries(wall));
}
BENCHMARK(BM_SnakeWallSearch100HoldersLocal);

}  // namespace
