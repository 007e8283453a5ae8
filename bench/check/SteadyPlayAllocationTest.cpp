// Play makes no heap allocation: 3,000 frames and more of the largest shipped stage in play,
// counted at the C allocator, with row holders, snake holders and the QA bot playing. Every frame
// in play counts, those with a ring shown, a tile collected, a group cleared, a goal met or a "+1"
// included. The frames that leave play and come back (the finish, the result screen, the next
// spawn and start) may allocate: they are counted apart and reported.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "session/GameSession.h"

namespace {

constexpr int kCountedFrames = 3000;
constexpr int kStuckLimit = 40000;
// Frames after a collect, clear or stage event: the frames with effects running.
constexpr int kEventFrames = 120;
// Allocating frames printed, at most.
constexpr int kPrinted = 20;

struct Mode {
    std::string name;
    Bench::GameSessionOptions options;
};

class SteadyPlayAllocationTest : public ::testing::TestWithParam<Mode> {};

// The whole first stage is played before counting, so pools, trails and particles reach their
// size; counting then runs from the next stage's start to the end of the stage in which the
// 3,000th frame of play falls, so whole stages are counted.
struct Window {
    int startPlay = -1;  // playFrames() when counting began
    bool Begun(const Bench::GameSession& s) {
        if (startPlay < 0 && s.tally().finishes >= 1 && s.IsPlaying())
            startPlay = s.playFrames();
        return startPlay >= 0;
    }
    bool Done(const Bench::GameSession& s) const {
        return startPlay >= 0 && s.playFrames() - startPlay >= kCountedFrames && !s.IsPlaying();
    }
};

// What a counted run saw.
struct CountedRun {
    std::string error;  // empty when the stages were played to their end
    Bench::StageHoldings holds;
    int stages = 0;  // finished in the counted frames
    int wins = 0;
    int passes = 0;
    int collects = 0;
    int clears = 0;
    int played = 0;      // frames of play
    int nearEvents = 0;  // of them, within kEventFrames of a collect, clear or stage event
    int frozen = 0;      // of them, run at time scale 0
    std::int64_t inPlay = 0;
    std::int64_t between = 0;
};

CountedRun CountStages(Bench::GameSessionOptions options) {
    CountedRun run;
    Bench::InputRecording recording;
    if (!options.bot) {
        Window w;
        recording = Bench::RecordBotPlay(
            options, [&w](const Bench::GameSession& s) { return w.Begun(s) && w.Done(s); }, kStuckLimit);
        options.replay = &recording;
    }
    Bench::GameSession session(options);
    if (!session.error().empty()) {
        run.error = session.error();
        return run;
    }
    Window window;
    if (!session.PlayUntil([&window](const Bench::GameSession& s) { return window.Begun(s); }, kStuckLimit)) {
        run.error = "the first stage never finished";
        return run;
    }
    run.holds = session.holdings();
    const Bench::PlayTally before = session.tally();
    int printed = 0;
    const bool stacks = std::getenv("TILETUBE_ALLOC_STACKS") != nullptr;
    while (!window.Done(session) && session.frames() < kStuckLimit) {
        const bool playing = session.IsPlaying();
        run.frozen += playing && session.timeScale() == 0.0f ? 1 : 0;
        SetAllocationStacks(playing);
        const std::int64_t count = AllocationCount();
        session.Frame();
        const std::int64_t made = AllocationCount() - count;
        SetAllocationStacks(false);
        const bool inPlayFrame = playing && session.IsPlaying();
        // Tells the stacks of frames in play from those of the frames between stages.
        if (made > 0 && stacks)
            std::fprintf(stderr, "== frame %d %s\n", session.frames() - 1,
                         inPlayFrame ? "in play" : "between");
        if (!inPlayFrame) {
            run.between += made;
            continue;
        }
        ++run.played;
        run.nearEvents += session.frames() - 1 - session.lastEventFrame() <= kEventFrames ? 1 : 0;
        run.inPlay += made;
        if (made > 0 && printed++ < kPrinted)
            std::printf("frame %d (latest event on %d): %lld allocations\n", session.frames() - 1,
                        session.lastEventFrame(), static_cast<long long>(made));
    }
    if (!window.Done(session))
        run.error = "the stages were not played to their end";
    const Bench::PlayTally& after = session.tally();
    run.stages = after.finishes - before.finishes;
    run.wins = after.wins - before.wins;
    run.passes = after.ringPasses - before.ringPasses;
    run.collects = after.collects - before.collects;
    run.clears = after.clears - before.clears;
    return run;
}

TEST_P(SteadyPlayAllocationTest, WholeStagesOfPlayAllocateNothing) {
    const CountedRun run = CountStages(GetParam().options);
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.frozen, 0) << "frames of play at time scale 0: the game was not in motion";
    EXPECT_EQ(run.wins, run.stages) << "a counted stage was lost";
    EXPECT_GE(run.passes, run.holds.rings * run.stages);
    EXPECT_GE(run.collects, run.holds.tiles * run.stages);
    EXPECT_GE(run.clears, run.holds.groups * run.stages);
    EXPECT_EQ(run.inPlay, 0) << "heap allocations in " << run.played << " frames of play";
    RecordProperty("allocationsBetweenStages", std::to_string(run.between));
    std::printf(
        "%s: %d stage(s) of %d rings, %d frames of play (%d within 2 s of an event; %d ring "
        "passes, %d collects, %d clears): %lld allocations; %lld between stages\n",
        GetParam().name.c_str(), run.stages, run.holds.rings, run.played, run.nearEvents, run.passes,
        run.collects, run.clears, static_cast<long long>(run.inPlay), static_cast<long long>(run.between));
}

// The checks see a game that is not in motion: the first stages, whose tutorial cards hold the
// game at time scale 0 until the bot reads and taps them away, count frozen frames of play (the
// frame benchmarks and this test used to time such a stage).
TEST(CountedRunTest, TutorialCardsShowAsFrozenFramesOfPlay) {
    const CountedRun run = CountStages({.bot = true, .stageId = 0});
    ASSERT_EQ(run.error, "");
    EXPECT_GT(run.frozen, 0);
    EXPECT_GT(run.played, kCountedFrames);
}

INSTANTIATE_TEST_SUITE_P(Modes, SteadyPlayAllocationTest,
                         ::testing::Values(Mode{"Row", {.snake = false, .bot = false}},
                                           Mode{"Snake", {.snake = true, .bot = false}},
                                           Mode{"Bot", {.snake = false, .bot = true}}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// Sessions one after another in one process, each composed, played by the bot through a stage's
// end and torn down: every one must play as the first did, down to the objects its world holds at
// the end (the engine keeps no state of a finished game that the next one trips over or inherits).
TEST(GameSessionsTest, OneAfterAnotherPlayAlike) {
    constexpr int kSessions = 3;
    constexpr int kFrameLimit = 20000;
    struct Outcome {
        int finishFrame = 0;
        std::vector<std::string> objects;  // path and active flag of every object, in world order
    };
    std::vector<Outcome> outcomes;
    for (int i = 0; i < kSessions; ++i) {
        Bench::GameSession session({.bot = true, .stageId = 0});
        ASSERT_EQ(session.error(), "") << "session " << i;
        bool played = false;
        while (session.frames() < kFrameLimit) {
            played = played || session.IsPlaying();
            session.Frame();
            if (played && !session.IsPlaying())
                break;
        }
        ASSERT_LT(session.frames(), kFrameLimit) << "session " << i << " never finished its stage";
        Outcome outcome{session.frames(), {}};
        for (const auto& object : session.world().objects())
            outcome.objects.push_back(object->Path() + (object->activeInHierarchy() ? " on" : " off"));
        outcomes.push_back(std::move(outcome));
    }
    for (int i = 1; i < kSessions; ++i) {
        EXPECT_EQ(outcomes[i].finishFrame, outcomes[0].finishFrame) << "session " << i;
        EXPECT_EQ(outcomes[i].objects, outcomes[0].objects) << "session " << i;
    }
}

// The counter itself: it sees operator new and the C allocator alike.
TEST(AllocationCounterTest, CountsNewAndMalloc) {
    const std::int64_t before = AllocationCount();
    auto* volatile p = new std::string(100, 'x');
    void* volatile raw = std::malloc(32);
    const std::int64_t after = AllocationCount();
    std::free(raw);
    delete p;
    EXPECT_GE(after - before, 3);  // the string object, its buffer, the malloc
}

}  // namespace
