/*
 * Checks how PointerTracker turns touch events, which may arrive several to a frame, into one held
 * flag and position per frame. Tests feed events with a finger id, take frames with Take and
 * compare them through ExpectFrames. Only x is compared.
 */
#include "platform/web/PointerTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

struct Frame {
    bool held;
    float x;
};

// Takes n frames and returns what each showed.
std::vector<Frame> Take(PointerTracker& p, int n) {
    std::vector<Frame> frames;
    for (int i = 0; i < n; ++i) {
        bool held = false;
        Vector2 at;
        p.TakeFrame(held, at);
        frames.push_back({held, at.x});
    }
    return frames;
}

// The size check comes first because the loop indexes both lists; a mismatch returns from this
// helper only.
void ExpectFrames(const std::vector<Frame>& got, const std::vector<Frame>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].held, want[i].held) << "frame " << i;
        EXPECT_FLOAT_EQ(got[i].x, want[i].x) << "frame " << i;
    }
}

TEST(PointerTracker, ATapBetweenTwoFramesIsHeldForOneFrame) {
    PointerTracker p;
    p.Down(3, {10, 5});
    p.Up(3, {12, 5});
    // The press and the release get a frame each, although both came before the first one. After
    // that the last state repeats.
    ExpectFrames(Take(p, 3), {{true, 10}, {false, 12}, {false, 12}});
}

TEST(PointerTracker, TwoTapsInOneFrameAreBothSeen) {
    PointerTracker p;
    p.Down(1, {10, 0});
    p.Up(1, {10, 0});
    p.Down(2, {50, 0});
    p.Up(2, {50, 0});
    // Four queued changes take four frames, so the second press is not merged into the first.
    ExpectFrames(Take(p, 5), {{true, 10}, {false, 10}, {true, 50}, {false, 50}, {false, 50}});
}

TEST(PointerTracker, ADragMovesThePointerToItsLatestPosition) {
    PointerTracker p;
    p.Down(1, {10, 0});
    ExpectFrames(Take(p, 1), {{true, 10}});
    p.Move(1, {20, 0});
    p.Move(1, {30, 0});
    ExpectFrames(Take(p, 1), {{true, 30}});
    p.Up(1, {35, 0});
    ExpectFrames(Take(p, 1), {{false, 35}});
}

TEST(PointerTracker, OnlyTheFirstFingerSteers) {
    PointerTracker p;
    p.Down(1, {10, 0});
    p.Down(2, {90, 0});
    p.Move(2, {80, 0});
    p.Up(2, {80, 0});
    // The second finger's press, move and lift leave no trace while the first is down.
    ExpectFrames(Take(p, 2), {{true, 10}, {true, 10}});
    // Once the first finger lifts, a new touch becomes the pointer.
    p.Up(1, {10, 0});
    p.Down(2, {70, 0});
    ExpectFrames(Take(p, 2), {{false, 10}, {true, 70}});
}

TEST(PointerTracker, ACancelledTouchReleasesWhereItLastWas) {
    PointerTracker p;
    p.Down(4, {10, 0});
    p.Move(4, {25, 0});
    p.Cancel(4);
    // A cancel carries no position, so the release uses the last move, x 25.
    ExpectFrames(Take(p, 2), {{true, 25}, {false, 25}});
}

TEST(PointerTracker, AFloodOfMovesKeepsTheRelease) {
    PointerTracker p;
    p.Down(1, {0, 0});
    for (int i = 1; i <= 100; ++i)
        p.Move(1, {static_cast<float>(i), 0});
    p.Up(1, {100, 0});
    // The hundred moves collapse into the latest position and must not push out the release that
    // follows.
    ExpectFrames(Take(p, 2), {{true, 100}, {false, 100}});
}

}  // namespace
}  // namespace Engine
