// One headless frame of the shipped game while the largest shipped stage is played: every service,
// component, tween and routine, no drawing. Row and snake holders with a player's recorded input
// (the QA bot's, recorded first and replayed, so the bot's own work is not in the frame), and the
// QA bot playing live. Frames outside play (result screen, the next spawn) run untimed.
//
// A run that does not play is an error, not a figure: every timed frame must run at a time scale
// above 0 (a tutorial card or a pause would freeze the game), and the timed frames must pass every
// ring, collect every tile and clear every group the stage holds, as many times as stages were timed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "AllocationCounter.h"
#include "session/GameSession.h"

namespace {

// Frames any one wait may take before the run is called stuck (a stage of the largest is ~3,100).
constexpr int kFrameLimit = 60000;
// The scaled stage is too long to play whole before timing: play goes on untimed until one copy of
// its rings has been played (every ring of it passed, every tile collected and every group
// cleared once), so the clears' bursts, tween curves, match storage and holders' child lists have
// reached the size play keeps them at.
bool PlayedOneCopy(const Bench::GameSession& s, const Bench::StageHoldings& copy) {
    const Bench::PlayTally& t = s.tally();
    return t.ringPasses >= copy.rings && t.collects >= copy.tiles && t.clears >= copy.groups;
}

bool InPlayNextStage(const Bench::GameSession& s) {
    return s.tally().finishes >= 1 && s.IsPlaying();
}

// Fails the benchmark when the timed frames did less than `times` plays of the stage hold.
bool CheckPlayed(benchmark::State& state, const Bench::PlayTally& before, const Bench::PlayTally& after,
                 const Bench::StageHoldings& holds, int times) {
    const int passes = after.ringPasses - before.ringPasses;
    const int collects = after.collects - before.collects;
    const int clears = after.clears - before.clears;
    if (passes >= holds.rings * times && collects >= holds.tiles * times && clears >= holds.groups * times)
        return true;
    const std::string message =
        "the timed frames did not play the stage: " + std::to_string(passes) + " ring passes, " +
        std::to_string(collects) + " collects, " + std::to_string(clears) + " clears against " +
        std::to_string(holds.rings * times) + ", " + std::to_string(holds.tiles * times) + ", " +
        std::to_string(holds.groups * times);
    state.SkipWithError(message.c_str());
    return false;
}

// Sets up the session: for replayed modes the bot's play is recorded first, until done.
template <class Done>
Bench::GameSessionOptions WithRecording(Bench::GameSessionOptions options, Bench::InputRecording& recording,
                                        Done done) {
    if (!options.bot) {
        recording = Bench::RecordBotPlay(options, done, 4 * kFrameLimit);
        options.replay = &recording;
    }
    return options;
}

void Report(benchmark::State& state, std::int64_t frames, std::int64_t allocations) {
    // CPU seconds per timed frame.
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocsPerFrame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["playFrames"] = static_cast<double>(frames);
}

// One iteration is one whole stage, from the frame after its start to the frame that finishes it.
// A whole stage is played untimed first, so pools, trails and particles reach their steady size.
void PlayStages(benchmark::State& state, const Bench::GameSessionOptions& options) {
    const auto stages = static_cast<int>(state.max_iterations);
    Bench::InputRecording recording;
    Bench::GameSession session(WithRecording(options, recording, [stages](const Bench::GameSession& s) {
        return s.tally().finishes >= stages + 1 && s.IsPlaying();
    }));
    if (!session.error().empty()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    if (!session.PlayUntil(InPlayNextStage, kFrameLimit)) {
        state.SkipWithError("the first stage never finished");
        return;
    }
    const Bench::StageHoldings holds = session.holdings();
    const Bench::PlayTally before = session.tally();
    std::int64_t frames = 0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        int guard = 0;
        while (session.IsPlaying()) {
            if (session.timeScale() == 0.0f || ++guard > kFrameLimit) {
                state.SkipWithError(guard > kFrameLimit ? "the stage never finished"
                                                        : "a timed frame ran at time scale 0");
                return;
            }
            const std::int64_t made = AllocationCount();
            session.Frame();
            // The frame that finishes the stage may allocate (result screen, analytics): timed, not
            // counted as play.
            if (session.IsPlaying())
                allocations += AllocationCount() - made;
            ++frames;
        }
        state.PauseTiming();
        const bool next =
            session.PlayUntil([](const Bench::GameSession& s) { return s.IsPlaying(); }, kFrameLimit);
        state.ResumeTiming();
        if (!next) {
            state.SkipWithError("the next stage never started");
            return;
        }
    }
    if (!CheckPlayed(state, before, session.tally(), holds, stages))
        return;
    Report(state, frames, allocations);
}

void BM_GameFrameRow(benchmark::State& state) {
    PlayStages(state, {.snake = false, .bot = false, .sqlitePrefs = state.range(0) != 0});
}
BENCHMARK(BM_GameFrameRow)->ArgName("sqlite")->Arg(0)->Arg(1)->Iterations(2)->Repetitions(5);

void BM_GameFrameSnake(benchmark::State& state) {
    PlayStages(state, {.snake = true, .bot = false, .sqlitePrefs = state.range(0) != 0});
}
BENCHMARK(BM_GameFrameSnake)->ArgName("sqlite")->Arg(0)->Arg(1)->Iterations(2)->Repetitions(5);

void BM_GameFrameBot(benchmark::State& state) {
    PlayStages(state, {.snake = false, .bot = true, .sqlitePrefs = state.range(0) != 0});
}
BENCHMARK(BM_GameFrameBot)->ArgName("sqlite")->Arg(0)->Arg(1)->Iterations(2)->Repetitions(5);

// The largest stage with its rings repeated until it has at least range(0) rings, row holders: how
// the frame grows with the stage. One iteration is one frame, timed after one copy of the rings has
// been played; the timed frames cover as much road as the shipped stage and a fifth more, and must
// play what one copy of its rings holds.
void BM_GameFrameRowScaled(benchmark::State& state) {
    Bench::StageHoldings copy;
    {
        const Bench::GameSession probe({});
        if (!probe.error().empty()) {
            state.SkipWithError(probe.error().c_str());
            return;
        }
        copy = probe.holdings();
    }
    const int copies = (static_cast<int>(state.range(0)) + copy.rings - 1) / copy.rings;
    const auto timed = static_cast<int>(state.max_iterations);
    Bench::InputRecording recording;
    int warmedAt = -1;  // the recording's frame of play at which one copy had been played
    Bench::GameSession session(WithRecording({.ringCopies = copies}, recording,
                                             [&warmedAt, copy, timed](const Bench::GameSession& s) {
                                                 if (warmedAt < 0 && PlayedOneCopy(s, copy))
                                                     warmedAt = s.playFrames();
                                                 return warmedAt >= 0 && s.playFrames() > warmedAt + timed;
                                             }));
    if (!session.error().empty()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    if (!session.PlayUntil([copy](const Bench::GameSession& s) { return PlayedOneCopy(s, copy); },
                           4 * kFrameLimit)) {
        state.SkipWithError("the first copy of the stage's rings was never played");
        return;
    }
    const Bench::StageHoldings holds = copy;
    const Bench::PlayTally before = session.tally();
    std::int64_t frames = 0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        if (!session.IsPlaying() || session.timeScale() == 0.0f) {
            state.SkipWithError("a timed frame was not in play");
            return;
        }
        const std::int64_t made = AllocationCount();
        SetAllocationStacks(true);  // with TILETUBE_ALLOC_STACKS set: a stack per allocation
        session.Frame();
        SetAllocationStacks(false);
        allocations += AllocationCount() - made;
        ++frames;
    }
    if (!CheckPlayed(state, before, session.tally(), holds, 1))
        return;
    Report(state, frames, allocations);
    state.counters["rings"] = static_cast<double>(copy.rings * copies);
}
BENCHMARK(BM_GameFrameRowScaled)->ArgName("rings")->Arg(900)->Iterations(3700)->Repetitions(5);

// Spawning the largest shipped stage (the one with the most rings, found in the data) from its
// main menu state, with the allocations it makes.
void BM_StageSpawnLargest(benchmark::State& state) {
    Bench::GameSession session({});
    if (!session.error().empty()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    std::int64_t spawns = 0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        session.SpawnAndStart();
        allocations += AllocationCount() - before;
        ++spawns;
        state.PauseTiming();
        session.Frame();  // the spawn's deferred destroys and first frames, untimed
        state.ResumeTiming();
    }
    state.counters["allocsPerSpawn"] = static_cast<double>(allocations) / static_cast<double>(spawns);
    state.counters["rings"] = session.holdings().rings;
}
BENCHMARK(BM_StageSpawnLargest)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
