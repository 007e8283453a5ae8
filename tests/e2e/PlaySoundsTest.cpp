// The real executable, headless: every collected tile, cleared group, passed ring and crash is heard
// on the effects source in the frame it happens.
#include <gtest/gtest.h>

#include <string>

#include "TraceRun.h"

namespace {

// Taps the start button at frame 30 and runs for 1200 frames on the check-stage data. The script
// name is fixed, so two runs in one dir would write to the same input.jsonl.
E2E::RunResult PlayStage(const E2E::TempDir& dir, int stageId, const std::vector<std::string>& extra = {}) {
    const std::string input = dir.Write("input.jsonl", "{\"f\": 30, \"tap\": \"StartGameButton\"}\n");
    std::vector<std::string> args = {"--frames",   "1200",
                                     "--data",     E2E::CheckStagesDataDir(),
                                     "--pref-int", "CurrentStage=" + std::to_string(stageId),
                                     "--input",    input};
    args.insert(args.end(), extra.begin(), extra.end());
    return E2E::RunGame(dir, args);
}

// The frames of the effect lines that played clip.
std::vector<int> SoundFrames(const E2E::RunResult& run, const std::string& clip) {
    std::vector<int> frames;
    // A missing clip or frame falls back to a default instead of failing the lookup, so a line
    // without a frame shows up as -1 in the comparison.
    for (const auto& e : run.Events("sfx"))
        if (e.value("clip", "") == clip)
            frames.push_back(e.value("f", -1));
    return frames;
}

std::vector<int> EventFrames(const E2E::RunResult& run, const std::string& event) {
    std::vector<int> frames;
    for (const auto& e : run.Events(event))
        frames.push_back(e.value("f", -1));
    return frames;
}

TEST(PlaySoundsTest, CollectClearRingAndCrashEachSoundInTheirFrame) {
    E2E::TempDir won;
    const auto win = PlayStage(won, E2E::kThreeBerries);
    ASSERT_EQ(win.exitCode, 0) << win.output;
    // Without these two guards a stage with no tiles would pass, since two empty frame lists
    // compare equal.
    ASSERT_FALSE(win.Events("collected").empty());
    ASSERT_FALSE(win.Events("cleared").empty());
    // Whole lists are compared, so count and order matter as well as frames: two tiles collected
    // in frame 200 need two TileCollect lines with frame 200.
    EXPECT_EQ(SoundFrames(win, "TileCollect"), EventFrames(win, "collected"));
    EXPECT_EQ(SoundFrames(win, "GroupClear"), EventFrames(win, "cleared"));
    // Every ring passed shows its "+1" and sounds at once.
    std::vector<int> plusOne;
    for (const auto& a : win.Events("announcement"))
        if (a.value("text", "") == "+1")
            plusOne.push_back(a.value("f", -1));
    ASSERT_FALSE(plusOne.empty());
    EXPECT_EQ(SoundFrames(win, "RingPass"), plusOne);
    // The stage is meant to be passed without a crash, so one crash sound here is already wrong.
    EXPECT_TRUE(SoundFrames(win, "BallCrash").empty());

    E2E::TempDir lost;
    const auto loss = PlayStage(lost, E2E::kFloorPlatform);
    ASSERT_EQ(loss.exitCode, 0) << loss.output;
    ASSERT_FALSE(loss.Events("ballKilled").empty());
    EXPECT_EQ(SoundFrames(loss, "BallCrash"), EventFrames(loss, "ballKilled"));
}

TEST(PlaySoundsTest, WithEffectsSwitchedOffThePlaySoundsPlayOnTheMutedSource) {
    E2E::TempDir dir;
    const auto run = PlayStage(dir, E2E::kThreeBerries, {"--pref-int", "SfxEnabled=0"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto mute = run.Find("mute");
    ASSERT_NE(mute, nullptr);
    EXPECT_EQ(mute->value("source", ""), "sfx");
    EXPECT_TRUE(mute->value("muted", false));
    // A missing TileCollect gives index -1, which fails this check too, so it also proves that the
    // sound is still played while muted.
    EXPECT_LT(run.IndexOf("mute"), run.IndexOf("sfx", "clip", "TileCollect"));
    EXPECT_EQ(run.Events("mute").size(), 1u);  // never unmuted
}

}  // namespace
