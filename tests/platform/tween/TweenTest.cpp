/*
 * Runs tweens in a real World, stepped by a fixed 1/60 s, and checks positions, scales, rotations
 * and callback counts on exact frames. A test makes objects through the fixture, starts tweens
 * through the static Tweens functions, then calls Frames to let time pass; until then the new
 * tweens write nothing. Expected numbers follow from frame counts: 0.5 s is 30 frames, so frame 15
 * is halfway. The default ease and overshoot are shared by the whole process, so the fixture
 * resets them after each test.
 */
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "platform/assets/AssetDatabase.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/tween/ColorTarget.h"
#include "platform/tween/Easing.h"
#include "platform/tween/FadeTarget.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenRegistration.h"
#include "platform/tween/TweenSettings.h"

namespace Engine {
// Readable failure messages; internal to this test file.
static std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    // Lives in namespace Engine so that argument-dependent lookup finds it, both from gtest's
    // templates and from the message in ExpectNear.
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace Engine

using namespace Engine;

namespace {

// One simulated frame in seconds. A tween of d seconds should end on frame 60 * d, and the frame
// counts below rely on that.
constexpr float kFrame = 1.0f / 60.0f;

// Within float error of summed frame times (exact values are checked with EXPECT_EQ where promised).
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    // Compares by distance, so the error of the three axes together must stay under 1e-4.
    EXPECT_LT((actual - expected).Magnitude(), 1e-4f) << actual << " vs " << expected;
}

// A UI-like component with an opacity and a colour, as images will have.
class FadeImage final : public Component, public IFadeTarget, public IColorTarget {
public:
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override {
        alpha = a;
        // Counts writes rather than values, which lets a test prove that a killed fade stops
        // calling the setter, even if it would write the same alpha again.
        ++writes;
    }
    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }

    float alpha = 1.0f;
    Color color = Color::Black();
    int writes = 0;
};

class TweenTest : public ::testing::Test {
protected:
    void TearDown() override {
        world.Clear();
        // These defaults are static and outlive the fixture's world. Without the reset, the InQuad
        // set by the settings test would leak into the test that expects the built-in OutQuad.
        // Unset brings that built-in back.
        Tweens::SetDefaultEase(Ease::Unset);
        Tweens::SetDefaultOvershoot(Easing::kDefaultOvershoot);
    }
    void Frames(int n) {
        // Each step is one whole world frame, including the tween phase and the freeing of
        // destroyed objects.
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    Transform& Make(const char* name, Transform* parent = nullptr) {
        // The world owns the object. The returned reference is good until the object is destroyed
        // or the world is cleared.
        return world.CreateObject(name, parent)->transform();
    }

    World world;
};

TEST_F(TweenTest, MoveReachesTheTargetExactlyAtItsDurationAndCompletesOnce) {
    Transform& t = Make("mover");
    t.SetPosition({1, 0, 0});
    int completed = 0;
    Tween tween = Tweens::DOMove(t, {4, 2, -1}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_EQ(t.position(), Vector3(1, 0, 0));  // nothing moves before the first tween phase
    Frames(15);
    // Frame 15 of 30 is halfway: x = 1 + 3 * 0.5 = 2.5 and y = 2 * 0.5 = 1.
    EXPECT_NEAR(t.position().x, 2.5f, 1e-4f);
    EXPECT_NEAR(t.position().y, 1.0f, 1e-4f);
    // Stops on frame 29, one short of the end, to show that the tween is neither finished early
    // nor reported as finished.
    Frames(14);
    EXPECT_LT(t.position().x, 4.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(&t));
    EXPECT_EQ(completed, 0);
    Frames(1);
    // Compared exactly: the last write has to be the requested end, not a sum of frame steps that
    // comes close to it.
    EXPECT_EQ(t.position(), Vector3(4, 2, -1));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(&t));
    // Another 30 frames show that an ended tween neither repeats its callback nor writes again.
    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t.position(), Vector3(4, 2, -1));
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartWhenItEnds) {
    Transform& t = Make("mover");
    int completed = 0;
    Tweens::DOLocalMove(t, {2, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] {
        ++completed;
    });
    Frames(10);
    EXPECT_EQ(t.localPosition(), Vector3(0, 0, 0));
    // Placed on frame 10 of a 30-frame delay. A start read when the tween was created would be 0
    // and give x = 1.0 at the halfway check; read at the end of the delay it is 1, giving 1 + (2 -
    // 1) * 0.5 = 1.5.
    t.SetLocalPosition({1, 0, 0});  // moved by someone else during the delay
    Frames(19);
    EXPECT_EQ(t.localPosition(), Vector3(1, 0, 0));
    Frames(16);  // halfway through the move, from where the delay left it
    EXPECT_NEAR(t.localPosition().x, 1.5f, 1e-4f);
    Frames(14);
    EXPECT_EQ(completed, 0);
    Frames(1);  // frame 60: delay + duration
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t.localPosition(), Vector3(2, 0, 0));
}

// One row of the loop table: the probe falls inside a later cycle, where the loop types differ,
// and endX is where the last cycle leaves the object.
struct LoopCase {
    LoopType type;
    int loops;
    int probeFrame;
    float probeX;
    int endFrame;  // frame on which it completes
    float endX;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, CyclesAndEndsWhereTheLastCycleEnds) {
    const LoopCase& c = GetParam();
    Transform& t = Make("looper");
    int completed = 0;
    Tween tween =
        Tweens::DOLocalMoveX(t, 3.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completed;
        });
    Frames(c.probeFrame);
    EXPECT_NEAR(t.localPosition().x, c.probeX, 1e-3f);
    // Runs up to one frame before the expected end, so the single step that follows must be the
    // one that completes. The callback belongs to the whole set of loops, not to each cycle.
    Frames(c.endFrame - c.probeFrame - 1);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(t.localPosition().x, c.endX);
    EXPECT_FALSE(tween.IsActive());
}

// A cycle is 60 frames from 0 to 3. Frame 75 is a quarter into the second cycle: Restart gives 3 *
// 0.25 = 0.75, while Yoyo runs back and gives 3 - 0.75 = 2.25. Two Yoyo cycles end at the start,
// 0; three end at the far side, 3.
INSTANTIATE_TEST_SUITE_P(Tween, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 2, 75, 0.75f, 120, 3.0f},
                                           LoopCase{LoopType::Yoyo, 2, 75, 2.25f, 120, 0.0f},
                                           LoopCase{LoopType::Yoyo, 3, 135, 0.75f, 180, 3.0f}));

TEST_F(TweenTest, InfiniteYoyoKeepsGoing) {
    Transform& t = Make("looper");
    // A loop count of -1 means no end. A cycle takes 30 frames, so frame 615 is halfway through a
    // cycle that runs forward, because the 20 before it are an even number: 3 * 0.5 = 1.5. Thirty
    // frames later the backward cycle is halfway too.
    Tween tween = Tweens::DOLocalMoveX(t, 3.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Frames(600 + 15);  // 20 whole cycles, then a quarter of a forward one
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(t.localPosition().x, 1.5f, 1e-3f);
    Frames(30);  // into the backward cycle
    EXPECT_NEAR(t.localPosition().x, 1.5f, 1e-3f);
}

TEST_F(TweenTest, PunchSwingsAndReturnsExactlyToTheStart) {
    Transform& t = Make("punched");
    t.SetLocalScale({2, 2, 2});
    Transform& p = Make("pushed");
    p.SetLocalPosition({1, 1, 1});
    // The two punches differ in their last argument, the elasticity: 1 lets the scale swing below
    // its start, 0 keeps the position on the punched side.
    Tweens::DOPunchScale(t, {0.5f, 0.5f, 0.5f}, 0.5f, 10, 1.0f);
    Tweens::DOPunchPosition(p, {0, 1, 0}, 0.5f, 6, 0.0f);
    float largest = 0.0f;
    // Starts above any height the object can have here, so the first frame replaces it.
    float lowestY = 10.0f;
    bool shrankBelowStart = false;
    // Samples the 29 frames before the end and keeps only the extremes, so the test doesn't depend
    // on which frame a swing peaks.
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        largest = std::max(largest, t.localScale().x - 2.0f);
        shrankBelowStart = shrankBelowStart || t.localScale().x < 2.0f - 0.05f;
        lowestY = std::min(lowestY, p.localPosition().y);
    }
    EXPECT_GT(largest, 0.2f);          // it really punched
    EXPECT_TRUE(shrankBelowStart);     // elasticity 1 swings back past the start
    EXPECT_GE(lowestY, 1.0f - 1e-5f);  // elasticity 0 never swings back past it
    Frames(1);
    // Exact equality, because a punch that returned only nearly to its start would let repeated
    // punches drift.
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(p.localPosition(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, PunchRotationReturnsToTheStartRotation) {
    Transform& t = Make("wobbler");
    const Quaternion start = Quaternion::Euler(0, 30, 0);
    t.SetLocalRotation(start);
    Tweens::DOPunchRotation(t, {0, 0, 20}, 0.5f);
    Frames(5);
    // Guards the final check: without a visible wobble on frame 5, a punch that did nothing would
    // pass as well.
    EXPECT_GT(Quaternion::Angle(t.localRotation(), start), 1.0f);
    Frames(25);
    EXPECT_EQ(t.localRotation(), start);
}

TEST_F(TweenTest, LocalJumpArcsInTheParentsSpace) {
    Transform& parent = Make("holder");
    parent.SetPosition({0, 10, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& t = Make("tile", &parent);
    // One arc of height 1 over 60 frames. On frame 30 the local position is (2, 1, 0), and the
    // parent turns the height into 10 + 2 * 1 = 12 in the world.
    Tweens::DOLocalJump(t, {4, 0, 0}, 1.0f, 1, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-4f);  // the peak, in local units
    EXPECT_NEAR(t.localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(t.position().y, 12.0f, 1e-3f);  // twice as high in the world: the parent is scaled 2
    Frames(30);
    EXPECT_EQ(t.localPosition(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, WorldJumpWithSeveralArcsPeaksOncePerJump) {
    Transform& t = Make("ball");
    // Two arcs share 60 frames, so each takes 30: peaks fall on frames 15 and 45 and the landing
    // on frame 30. Height follows the arcs while x runs evenly across both, reaching 6 * 0.5 = 3
    // at the landing.
    Tweens::DOJump(t, {6, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(t.position().y, 2.0f, 1e-4f);  // middle of the first jump
    Frames(15);
    EXPECT_NEAR(t.position().y, 0.0f, 1e-4f);  // landing between the jumps
    EXPECT_NEAR(t.position().x, 3.0f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(t.position().y, 2.0f, 1e-4f);
    Frames(15);
    EXPECT_EQ(t.position(), Vector3(6, 0, 0));
}

TEST_F(TweenTest, RotateTakesTheShortestWay) {
    Transform& t = Make("ring");
    t.SetLocalRotation(Quaternion::Euler(0, 0, 350));
    // From 350 to 10 degrees is 20 by the short way and 340 by the long one. Plain interpolation
    // of the angles would pass 180, which the widest angle from identity would reveal; the short
    // way never leaves 10 degrees.
    Tweens::DOLocalRotate(t, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    float widest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        widest = std::max(widest, Quaternion::Angle(t.localRotation(), Quaternion::Identity()));
        // The loop index starts at 0, so this is frame 30, halfway: 350 + 10 = 360, the same as no
        // rotation.
        if (i == 29) {
            EXPECT_LT(Quaternion::Angle(t.localRotation(), Quaternion::Identity()), 0.05f);  // through 0
        }
    }
    EXPECT_LE(widest, 10.05f);  // never the long way round through 180
    EXPECT_LT(Quaternion::Angle(t.localRotation(), Quaternion::Euler(0, 0, 10)), 0.01f);
}

TEST_F(TweenTest, RotateReachesTheWorldRotationUnderARotatedParent) {
    Transform& parent = Make("holder");
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    Transform& t = Make("tile", &parent);
    t.SetRotation(Quaternion::Euler(45, 0, 0));
    // The goal is a world rotation. With the parent turned 90 degrees about y, the tile needs a
    // local turn of 90 degrees the other way to end at identity in the world, hence the local
    // angle above 89.
    Tweens::DORotate(t, {0, 0, 0}, 0.5f);
    Frames(30);
    EXPECT_LT(Quaternion::Angle(t.rotation(), Quaternion::Identity()), 0.05f);
    EXPECT_GT(Quaternion::Angle(t.localRotation(), Quaternion::Identity()), 89.0f);
}

struct AxisCase {
    const char* name;
    // A plain function pointer, so the single-axis tweens must keep the same signature: target,
    // end value, duration.
    Tween (*start)(Transform&, float, float);
    // Chooses which of the two vectors should change; the other one must stay as it was.
    bool isScale;
    Vector3 expected;
};

class TweenAxes : public TweenTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(TweenAxes, SingleAxisTweensLeaveTheOtherAxesAlone) {
    const AxisCase& c = GetParam();
    Transform& t = Make("mover");
    // Position and scale start with the same three distinct values, so a write to the wrong axis
    // or the wrong property shows up. With no parent, local and world positions agree and the Move
    // and LocalMove rows can expect the same result.
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalScale({1, 2, 3});
    c.start(t, 9.0f, 0.25f);
    Frames(15);
    EXPECT_EQ(c.isScale ? t.localScale() : t.localPosition(), c.expected) << c.name;
    EXPECT_EQ(c.isScale ? t.localPosition() : t.localScale(), Vector3(1, 2, 3)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenAxes,
                         ::testing::Values(AxisCase{"MoveX", &Tweens::DOMoveX, false, {9, 2, 3}},
                                           AxisCase{"MoveY", &Tweens::DOMoveY, false, {1, 9, 3}},
                                           AxisCase{"MoveZ", &Tweens::DOMoveZ, false, {1, 2, 9}},
                                           AxisCase{"LocalMoveX", &Tweens::DOLocalMoveX, false, {9, 2, 3}},
                                           AxisCase{"LocalMoveY", &Tweens::DOLocalMoveY, false, {1, 9, 3}},
                                           AxisCase{"LocalMoveZ", &Tweens::DOLocalMoveZ, false, {1, 2, 9}},
                                           AxisCase{"ScaleX", &Tweens::DOScaleX, true, {9, 2, 3}},
                                           AxisCase{"ScaleY", &Tweens::DOScaleY, true, {1, 9, 3}},
                                           AxisCase{"ScaleZ", &Tweens::DOScaleZ, true, {1, 2, 9}}));

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    Transform& t = Make("mover");
    t.SetLocalPosition({2, 0, 0});
    t.SetLocalScale({2, 2, 2});
    // SetRelative turns the given end into an offset: (2, 0, 0) + (1, 1, 0) = (3, 1, 0). The scale
    // gets 1 added on each axis, 2 + 1 = 3, rather than being multiplied.
    Tweens::DOLocalMove(t, {1, 1, 0}, 0.5f).SetRelative();
    Tweens::DOScale(t, 1.0f, 0.5f).SetRelative();
    Frames(30);
    EXPECT_EQ(t.localPosition(), Vector3(3, 1, 0));
    EXPECT_EQ(t.localScale(), Vector3(3, 3, 3));
}

struct KillCase {
    // Passed on to Kill: false leaves the values where they are and skips OnComplete, true jumps
    // to the end and calls it.
    bool complete;
    Vector3 position;
    Vector3 scale;
    int completions;
};

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, KillByTargetEndsEveryTweenOnItOnly) {
    const KillCase& c = GetParam();
    Transform& t = Make("tile");
    Transform& other = Make("other");
    int completions = 0;
    Tweens::DOLocalMove(t, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tweens::DOScale(t, 3.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tween untouched = Tweens::DOLocalMoveX(other, 1.0f, 1.0f);
    Frames(30);
    // Kill returns how many tweens it ended: the move and the scale of this target, but not the
    // one on the other object.
    EXPECT_EQ(Tweens::Kill(&t, c.complete), 2);
    EXPECT_FALSE(Tweens::IsTweening(&t));
    ExpectNear(t.localPosition(), c.position);
    ExpectNear(t.localScale(), c.scale);
    EXPECT_EQ(completions, c.completions);
    const Vector3 killedAt = t.localPosition();
    Frames(60);
    EXPECT_EQ(t.localPosition(), killedAt);  // nothing resumes
    EXPECT_EQ(completions, c.completions);
    EXPECT_FALSE(untouched.IsActive());  // completed normally
    EXPECT_EQ(other.localPosition().x, 1.0f);
}

// Both rows kill on frame 30 of 60. Stopped there, x is 4 * 0.5 = 2 and the scale is 1 + 2 * 0.5 =
// 2; completed, they are 4 and 3 with both callbacks run.
INSTANTIATE_TEST_SUITE_P(Tween, TweenKill,
                         ::testing::Values(KillCase{false, {2, 0, 0}, {2, 2, 2}, 0},
                                           KillCase{true, {4, 0, 0}, {3, 3, 3}, 2}));

TEST_F(TweenTest, CompletingADelayedTweenBeforeItStartsStillLandsOnItsEnd) {
    Transform& t = Make("mover");
    t.SetLocalPosition({1, 0, 0});
    int completed = 0;
    Tween tween =
        Tweens::DOLocalMove(t, {1, 0, 0}, 1.0f).SetRelative().SetDelay(5.0f).OnComplete([&] { ++completed; });
    Frames(3);
    // Frame 3 is far inside the 5 s delay, so the start has not been read yet. Completing must
    // read it first, or the relative end would lack its base: 1 + 1 = 2.
    tween.Kill(true);
    EXPECT_EQ(t.localPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TweensOnADestroyedTargetStopSilently) {
    GameObject* tile = world.CreateObject("tile");
    auto* image = world.CreateObject("hint")->AddComponent<FadeImage>();
    auto* owner = world.CreateObject("owner")->AddComponent<FadeImage>();
    float value = 0.0f;
    int calls = 0;
    Tweens::DOLocalMove(tile->transform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++calls; }).OnUpdate([&] {
        ++calls;
    });
    Tweens::DOFade(*image, 0.0f, 1.0f).OnComplete([&] { ++calls; });
    // This tween works through two lambdas and has no object of its own to watch. SetLink ties its
    // life to the owner, so it ends when that component goes.
    Tweens::DOFloat([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetLink(Handle<FadeImage>(owner))
        .OnComplete([&] { ++calls; });
    Frames(10);
    const int callsBefore = calls;
    const float valueBefore = value;
    // Destroy is only a request; the objects live on until the end of the next step. That is why
    // one more OnUpdate call is tolerated below.
    world.Destroy(tile);
    world.Destroy(&image->gameObject());
    world.Destroy(&owner->gameObject());
    Frames(1);  // freed at the end of this frame
    EXPECT_FALSE(Tweens::IsTweening(tile));
    // The destroyed objects are freed now: under the sanitizer any touch of them fails the test.
    Frames(120);
    // Zero covers the three kinds of tie at once: a transform, a component reached through an
    // interface, and a link.
    EXPECT_EQ(Tweens::Attach(world).RunningCount(), 0);
    EXPECT_LE(calls, callsBefore + 1);  // at most the OnUpdate of the frame of the destroy request
    EXPECT_LT(value, 1.0f);
    EXPECT_GE(value, valueBefore);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    Transform& game = Make("ring");
    Transform& ui = Make("window");
    Tweens::DOLocalMoveX(game, 1.0f, 0.5f);
    int uiDone = 0;
    Tweens::DOLocalMoveX(ui, 1.0f, 0.5f).SetUnscaled().OnComplete([&] { ++uiDone; });
    Frames(5);
    const float frozenAt = game.localPosition().x;
    world.SetTimeScale(0.0f);
    // Sixty frames are twice what the unscaled tween needs, while the scaled one gets no time at
    // all from them.
    Frames(60);
    EXPECT_EQ(game.localPosition().x, frozenAt);
    EXPECT_EQ(uiDone, 1);
    EXPECT_EQ(ui.localPosition().x, 1.0f);
    world.SetTimeScale(1.0f);
    // The scaled tween had 5 frames before the freeze, and 25 more make up its 30. Ending exactly
    // here shows that the frozen frames were not counted.
    Frames(25);
    EXPECT_EQ(game.localPosition().x, 1.0f);
}

TEST_F(TweenTest, DefaultEaseComesFromTheSettingsAsset) {
    RegisterTweenTypes();
    AssetDatabase db("unused");
    DataErrors errors;
    std::unique_ptr<Asset> asset = db.LoadAssetFromText(
        "TweenSettings.json", R"({"$type": "TweenSettings", "defaultEase": "InQuad"})", errors);
    // Asserts before the cast, so a load error is printed in full instead of showing up as a null
    // settings pointer.
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    auto* settings = dynamic_cast<TweenSettings*>(asset.get());
    ASSERT_NE(settings, nullptr);

    Transform& builtIn = Make("a");
    Tweens::DOLocalMoveX(builtIn, 1.0f, 1.0f);  // before the settings: OutQuad
    Tweens::ApplySettings(*settings);
    Transform& unset = Make("b");
    Transform& named = Make("c");
    Tweens::DOLocalMoveX(unset, 1.0f, 1.0f);
    Tweens::DOLocalMoveX(named, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    // Halfway, InQuad gives 0.5 * 0.5 = 0.25 and Linear gives 0.5, so an explicit ease wins over
    // the default. OutQuad would have given 0.75.
    EXPECT_NEAR(unset.localPosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(named.localPosition().x, 0.5f, 1e-4f);
    // Unset is resolved as the tween runs, so the boot-time default reaches tweens already started.
    EXPECT_NEAR(builtIn.localPosition().x, 0.25f, 1e-4f);
}

TEST_F(TweenTest, SettingsRejectUnsetAsTheDefault) {
    RegisterTweenTypes();
    AssetDatabase db("unused");
    DataErrors errors;
    db.LoadAssetFromText("TweenSettings.json", R"({"$type": "TweenSettings", "defaultEase": "Unset"})",
                         errors);
    // Must be an assert: the next line reads the first error, which does not exist if the list is
    // empty.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.lines()[0].find("defaultEase"), std::string::npos);
}

TEST_F(TweenTest, BuiltInDefaultEaseIsOutQuad) {
    Transform& t = Make("a");
    Tweens::DOLocalMoveX(t, 1.0f, 1.0f);
    Frames(30);
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(t.localPosition().x, 0.75f, 1e-4f);
}

TEST_F(TweenTest, CurveEaseIsEvaluatedOnNormalizedTime) {
    Transform& t = Make("platform");
    // Reaches the end by half time, then holds.
    const AnimationCurve curve(
        {{0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 1.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // The curve's time runs from 0 to 1 whatever the duration. Frame 30 of 120 is time 0.25, where
    // the straight first segment of slope 2 gives 0.5, so the scale goes from 1 to 0.5. On frame
    // 60 the curve reaches 1 and the scale 0, although half the duration is left.
    Tweens::DOScale(t, 0.0f, 2.0f).SetEase(curve);
    Frames(30);  // a quarter of the time
    EXPECT_NEAR(t.localScale().x, 0.5f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(t.localScale().x, 0.0f, 1e-4f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextTweenPhase) {
    Transform& t = Make("snap");
    int completed = 0;
    // Even with no duration the call itself writes nothing and runs no callback, so there is still
    // time to chain OnComplete onto it.
    Tweens::DOLocalMove(t, {1, 2, 3}, 0.0f).OnComplete([&] { ++completed; });
    EXPECT_EQ(t.localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(t.localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndChainTweens) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Transform& c = Make("c");
    Transform& d = Make("d");
    int bDone = 0;
    int cDone = 0;
    int chainedDone = 0;
    Tween tweenB = Tweens::DOLocalMoveX(b, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++bDone; });
    Tween tweenC = Tweens::DOLocalMoveX(c, 1.0f, 1.0f).OnComplete([&] { ++cDone; });
    Tweens::DOLocalMoveX(d, 1.0f, 1.0f);
    // Declared before it is assigned because the lambda captures it by reference. The callback
    // first runs on frame 30, when the handle has long been filled in.
    Tween tweenA;
    tweenA = Tweens::DOLocalMoveX(a, 1.0f, 0.5f).OnComplete([&] {
        tweenA.Kill(true);   // already ended: nothing
        tweenB.Kill(false);  // stops where it is, without its callback
        tweenC.Kill(true);   // completes from inside another completion
        Tweens::Kill(&d, true);
        // Starts a tween on the same object while the manager is still handling the one that
        // ended, so the running tweens may change in the middle of an update.
        Tweens::DOLocalMoveX(a, 2.0f, 0.5f).OnComplete([&] { ++chainedDone; });
    });
    Frames(30);
    EXPECT_EQ(bDone, 0);
    // B has had its step on frame 30 before the kill: 30 / 60 = 0.5, where one step fewer would
    // give 0.483.
    EXPECT_NEAR(b.localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(cDone, 1);
    EXPECT_EQ(c.localPosition().x, 1.0f);
    EXPECT_EQ(d.localPosition().x, 1.0f);
    // Still exactly 1, so the chained tween takes its first step on the next frame. Its 30 frames
    // then end on frame 60.
    EXPECT_EQ(a.localPosition().x, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(&a));  // the chained tween
    Frames(30);
    EXPECT_EQ(chainedDone, 1);
    EXPECT_EQ(a.localPosition().x, 2.0f);
    Frames(60);
    EXPECT_EQ(bDone, 0);
    EXPECT_EQ(cDone, 1);
}

TEST_F(TweenTest, AnEndedHandleNeverReachesATweenThatReusesItsSlot) {
    Transform& t = Make("mover");
    Tween first = Tweens::DOLocalMoveX(t, 1.0f, 0.1f);
    Frames(10);
    EXPECT_FALSE(first.IsActive());
    Tween second = Tweens::DOLocalMoveX(t, 5.0f, 1.0f);  // takes the pooled record of the first
    first.Kill();
    // Had this reached the second tween, it would wait 600 frames and still be at 1 when the test
    // expects 5.
    first.SetDelay(10.0f);
    EXPECT_TRUE(second.IsActive());
    Frames(60);
    EXPECT_EQ(t.localPosition().x, 5.0f);
}

TEST_F(TweenTest, FadeAndColourDriveTheirTargetAndAreKilledThroughTheComponent) {
    auto* image = world.CreateObject("image")->AddComponent<FadeImage>();
    Tweens::DOFade(*image, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::DOColor(*image, Color(1, 1, 1, 1), 1.0f).SetEase(Ease::Linear);
    Frames(30);
    // Alpha runs from 1 to 0 and green from black's 0 to 1, so both are 0.5 halfway.
    EXPECT_NEAR(image->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(image->color.g, 0.5f, 1e-4f);
    // Started through the interfaces, found through the component pointer.
    EXPECT_TRUE(Tweens::IsTweening(image));
    EXPECT_EQ(Tweens::Kill(image), 2);
    // Taken after the kill, so any later change comes from a tween that should be gone.
    const int writes = image->writes;
    Frames(30);
    EXPECT_EQ(image->writes, writes);
}

TEST_F(TweenTest, PausedTweensHoldUntilPlayed) {
    Transform& t = Make("mover");
    Tween tween = Tweens::DOLocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    tween.Pause();
    // A paused tween is still active and its handle stays usable; only IsPlaying tells the two
    // states apart.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    Frames(60);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
    tween.Play();
    // Fifteen frames before the pause and fifteen after make the full 30: the 60 paused ones add
    // nothing to its time.
    Frames(15);
    EXPECT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(TweenTest, TheRunnerIsOutsideEveryScene) {
    TweenManager& manager = Tweens::Attach(world);
    EXPECT_EQ(&Tweens::Attach(world), &manager);  // one per world
    EXPECT_EQ(manager.gameObject().scene(), nullptr);
    // The manager reference ends here with its object and must not be used below.
    world.Clear();  // the world's end takes the runner with it, and a later tween makes a new one
    Transform& t = Make("mover");
    Tweens::DOLocalMoveX(t, 1.0f, 0.1f);
    Frames(6);
    EXPECT_EQ(t.localPosition().x, 1.0f);
}

}  // namespace
