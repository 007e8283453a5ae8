// Steady play makes no heap allocation: 600 frames of a stage in play, counted at the C allocator,
// with row holders, snake holders and the QA bot playing. Frames that leave play (the stage's end,
// the next spawn) are run but not counted, and neither are the frames shortly after a tile is
// collected or a group cleared, whose effects still instantiate objects and start routines.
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

// Frames run before counting, so pools, trails and particles reach their steady size.
constexpr int kWarmUpFrames = 120;
constexpr int kCountedFrames = 600;
// Frames after a collect or clear during which its effects may still create objects (2 s).
constexpr int kEventSettleFrames = 120;

struct Mode {
    std::string name;
    Bench::GameSessionOptions options;
};

class SteadyPlayAllocationTest : public ::testing::TestWithParam<Mode> {};

TEST_P(SteadyPlayAllocationTest, SixHundredFramesOfPlayAllocateNothing) {
    Bench::GameSession session(GetParam().options);
    ASSERT_EQ(session.error(), "");
    for (int i = 0; i < kWarmUpFrames; ++i) {
        session.Frame();
        session.RestartIfFinished();
    }
    int counted = 0;
    int quiet = 0;
    int guard = 0;
    std::int64_t allocations = 0;
    std::int64_t afterEvents = 0;
    while (counted < kCountedFrames && ++guard < 20 * kCountedFrames) {
        const bool playing = session.IsPlaying();
        SetAllocationStacks(playing && session.frames() - session.lastEventFrame() > kEventSettleFrames);
        const std::int64_t before = AllocationCount();
        session.Frame();
        const std::int64_t made = AllocationCount() - before;
        SetAllocationStacks(false);
        if (!playing || !session.IsPlaying()) {
            session.RestartIfFinished();
            continue;
        }
        ++counted;
        // An event on this frame (frames() - 1) or on the frames before it: not quiet.
        if (session.frames() - 1 - session.lastEventFrame() > kEventSettleFrames) {
            allocations += made;
            ++quiet;
            if (made > 0)
                std::printf("frame %d (latest event on %d): %lld allocations\n", session.frames() - 1,
                            session.lastEventFrame(), static_cast<long long>(made));
        } else {
            afterEvents += made;
        }
    }
    ASSERT_EQ(counted, kCountedFrames) << "the stage was not played long enough";
    EXPECT_GT(quiet, kCountedFrames / 10) << "too few frames without a collect or clear to judge";
    EXPECT_EQ(allocations, 0) << "heap allocations in " << quiet << " frames of play";
    RecordProperty("allocationsNearEvents", std::to_string(afterEvents));
    std::printf("%s: %d frames of play, %d quiet: %lld allocations; %lld near collects and clears\n",
                GetParam().name.c_str(), counted, quiet, static_cast<long long>(allocations),
                static_cast<long long>(afterEvents));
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
        Bench::GameSession session({.bot = true});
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
