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

TEST_P(SteadyPlayAllocationTest, WholeStagesOfPlayAllocateNothing) {
    Bench::GameSessionOptions options = GetParam().options;
    Bench::InputRecording recording;
    if (!options.bot) {
        Window w;
        recording = Bench::RecordBotPlay(
            options, [&w](const Bench::GameSession& s) { return w.Begun(s) && w.Done(s); }, kStuckLimit);
        options.replay = &recording;
    }
    Bench::GameSession session(options);
    ASSERT_EQ(session.error(), "");
    Window window;
    ASSERT_TRUE(
        session.PlayUntil([&window](const Bench::GameSession& s) { return window.Begun(s); }, kStuckLimit))
        << "the first stage never finished";
    const Bench::StageHoldings holds = session.holdings();
    const Bench::PlayTally before = session.tally();
    int played = 0;
    int nearEvents = 0;
    int frozen = 0;
    int printed = 0;
    const bool stacks = std::getenv("TILETUBE_ALLOC_STACKS") != nullptr;
    std::int64_t inPlay = 0;
    std::int64_t between = 0;
    while (!window.Done(session) && session.frames() < kStuckLimit) {
        const bool playing = session.IsPlaying();
        frozen += playing && session.timeScale() == 0.0f ? 1 : 0;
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
            between += made;
            continue;
        }
        ++played;
        const bool nearEvent = session.frames() - 1 - session.lastEventFrame() <= kEventFrames;
        nearEvents += nearEvent ? 1 : 0;
        inPlay += made;
        if (made > 0 && printed++ < kPrinted)
            std::printf("frame %d (latest event on %d): %lld allocations\n", session.frames() - 1,
                        session.lastEventFrame(), static_cast<long long>(made));
    }
    ASSERT_TRUE(window.Done(session)) << "the stages were not played to their end";
    const Bench::PlayTally& after = session.tally();
    const int stages = after.finishes - before.finishes;
    EXPECT_EQ(frozen, 0) << "frames of play at time scale 0: the game was not in motion";
    EXPECT_EQ(after.wins - before.wins, stages) << "a counted stage was lost";
    EXPECT_GE(after.ringPasses - before.ringPasses, holds.rings * stages);
    EXPECT_GE(after.collects - before.collects, holds.tiles * stages);
    EXPECT_GE(after.clears - before.clears, holds.groups * stages);
    EXPECT_EQ(inPlay, 0) << "heap allocations in " << played << " frames of play";
    RecordProperty("allocationsBetweenStages", std::to_string(between));
    std::printf(
        "%s: %d stage(s) of %d rings, %d frames of play (%d within 2 s of an event; %d ring "
        "passes, %d collects, %d clears): %lld allocations; %lld between stages\n",
        GetParam().name.c_str(), stages, holds.rings, played, nearEvents,
        after.ringPasses - before.ringPasses, after.collects - before.collects, after.clears - before.clears,
        static_cast<long long>(inPlay), static_cast<long long>(between));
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
