#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace Engine {

class Transform;
class IFadeTarget;
class IColorTarget;

// What a tween drives, and how its value is built from the eased progress.
enum class TweenKind {
    Move,
    LocalMove,
    MoveAxis,
    LocalMoveAxis,
    Jump,
    LocalJump,
    Scale,
    ScaleAxis,
    PunchScale,
    PunchPosition,
    PunchRotation,
    Rotate,
    LocalRotate,
    Fade,
    Color,
    Float,
};

enum class TweenState { Free, Running, Completed, Killed };

// One pooled tween: its target, values, timing and callbacks. Owned and recycled by TweenManager;
// game code reaches it only through a Tween handle.
struct TweenRecord {
    std::uint32_t generation = 1;  // bumped when the tween ends, so old handles stop resolving
    TweenState state = TweenState::Free;
    TweenKind kind = TweenKind::Float;
    const void* id = nullptr;

    // Targets (one of them, by kind).
    Transform* transform = nullptr;
    IFadeTarget* fade = nullptr;
    IColorTarget* color = nullptr;
    std::function<float()> getter;
    std::function<void(float)> setter;
    // Lives of the target and of an owner bound with SetLink; a dead one stops the tween silently.
    std::shared_ptr<LifeToken> life;
    std::shared_ptr<LifeToken> link;

    // Values: the end as given, and start/end captured when the tween starts.
    Vector3 endVector;
    Color endColor;
    float endFloat = 0.0f;
    Vector3 fromVector;
    Vector3 toVector;
    Quaternion fromRotation;
    Quaternion toRotation;
    Color fromColor;
    Color toColor;
    float fromFloat = 0.0f;
    float toFloat = 0.0f;
    int axis = 0;            // 0 x, 1 y, 2 z for single-axis tweens
    float jumpPower = 0.0f;  // height of each jump, in the target's space units
    int jumpCount = 1;
    int vibrato = 10;         // punch swings over the whole tween
    float elasticity = 1.0f;  // 0: punch swings only towards the punch; 1: as far back as forth

    // Timing.
    float duration = 0.0f;
    float delay = 0.0f;
    float delayLeft = 0.0f;
    float position = 0.0f;  // seconds into the current cycle
    int loops = 1;          // cycles to play; -1 forever
    int completedLoops = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float overshoot = 0.0f;  // 0: the project-wide default overshoot
    AnimationCurve curve;
    bool useCurve = false;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    bool started = false;

    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    bool IsRunning() const { return state == TweenState::Running; }
    // Whether the target (and the linked owner) still exist.
    bool TargetAlive() const { return (!life || life->alive) && (!link || link->alive); }
    // Reads the start values from the target and works out the end values.
    void CaptureStart();
    // Writes the value at eased progress e (raw cycle progress u drives jump arcs and punch swings).
    void Apply(float e, float u);
    // Writes the exact value at the end of a cycle (forward) or at its start (backward).
    void ApplyEdge(bool atEnd);
    // Drops targets and callbacks so the pooled record holds on to nothing.
    void Reset();
};

}  // namespace Engine
