/*
 * Turns a tween's progress into writes on its target, with one switch over the kind in each stage.
 * CaptureStart reads the start values and works out the end values, and must run before the other
 * two, which only read what it stored. Apply then writes an in-between value on each update, and
 * ApplyEdge writes the final one without going through the easing. Reset empties the record once
 * the manager has taken it off its running list. The kind also decides which target pointer or
 * function is used, so it has to match what was filled in when the tween was created.
 */
#include "platform/tween/TweenRecord.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Transform.h"
#include "platform/tween/ColorTarget.h"
#include "platform/tween/FadeTarget.h"

namespace Engine {
namespace {

// Returns a reference, so the same helper reads and writes a component. An axis other than 0 or 1
// means z.
float& AxisValue(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The vector is taken by value, so the caller's copy keeps its old component.
Vector3 WithAxisValue(Vector3 v, int axis, float value) {
    AxisValue(v, axis) = value;
    return v;
}

// Height of a jump arc at progress s through all jumps: a parabola per jump, 0 at its ends, 1 at its middle.
float JumpArc(float s) {
    // Keeps only the fraction within the current jump. At s = 1.25 the second jump is a quarter
    // done: f = 0.25 and the height is 4 * 0.25 * 0.75 = 0.75. A whole s gives 0, so every jump
    // lands.
    const float f = s - std::floor(s);
    return 4.0f * f * (1.0f - f);
}

// Punch offset factor at progress p: vibrato swings inside a linearly shrinking envelope, 0 at both ends.
// Swings away from the punch direction are scaled by elasticity.
float PunchFactor(float p, int vibrato, float elasticity) {
    // Each unit of vibrato is half a sine wave, so the swings alternate in direction. With vibrato
    // 10 and elasticity 0.5, p = 0.05 gives 0.95 and p = 0.15 gives -0.85 * 0.5 = -0.425.
    const float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * p);
    return (1.0f - p) * (swing < 0.0f ? swing * elasticity : swing);
}

}  // namespace

// The manager calls this once per tween, when the delay is over or when a completing kill comes
// first, so changes made to the target during the wait count as its start. Later loops reuse the
// stored values: a relative tween replays the same span and does not add its offset again.
void TweenRecord::CaptureStart() {
    switch (kind) {
        case TweenKind::Move:
        case TweenKind::Jump:
            fromVector = transform->position();
            toVector = relative ? fromVector + endVector : endVector;
            break;
        case TweenKind::LocalMove:
        case TweenKind::LocalJump:
            fromVector = transform->localPosition();
            toVector = relative ? fromVector + endVector : endVector;
            break;
        case TweenKind::MoveAxis:
        case TweenKind::LocalMoveAxis: {
            // The whole vector is captured, but only the chosen axis is used later. From (1, 2, 3)
            // with axis 1 and end 5, toVector is (1, 5, 3), or (1, 7, 3) when relative.
            fromVector = kind == TweenKind::MoveAxis ? transform->position() : transform->localPosition();
            const float end = AxisValue(endVector, axis);
            toVector = WithAxisValue(fromVector, axis, relative ? AxisValue(fromVector, axis) + end : end);
            break;
        }
        case TweenKind::Scale:
            fromVector = transform->localScale();
            toVector = relative ? fromVector + endVector : endVector;
            break;
        case TweenKind::ScaleAxis: {
            fromVector = transform->localScale();
            const float end = AxisValue(endVector, axis);
            toVector = WithAxisValue(fromVector, axis, relative ? AxisValue(fromVector, axis) + end : end);
            break;
        }
        // Punches have no end value: endVector stays the size of the swing and is read again on
        // every Apply, so the relative flag has no effect on them.
        case TweenKind::PunchScale:
            fromVector = transform->localScale();
            break;
        case TweenKind::PunchPosition:
            fromVector = transform->localPosition();
            break;
        case TweenKind::PunchRotation:
            fromRotation = transform->localRotation();
            break;
        case TweenKind::Rotate:
        case TweenKind::LocalRotate:
            fromRotation = kind == TweenKind::Rotate ? transform->rotation() : transform->localRotation();
            // A relative turn is multiplied onto the start rotation rather than added as angles,
            // and normalized so that rounding does not leave a quaternion of another length than
            // 1.
            toRotation = relative ? (fromRotation * Quaternion::Euler(endVector)).Normalized()
                                  : Quaternion::Euler(endVector);
            break;
        case TweenKind::Fade:
            fromFloat = fade->GetAlpha();
            toFloat = relative ? fromFloat + endFloat : endFloat;
            break;
        case TweenKind::Color:
            fromColor = color->GetColor();
            toColor = relative ? fromColor + endColor : endColor;
            break;
        case TweenKind::Float:
            // The getter is called only here; later updates work from the stored start and never
            // read the value back.
            fromFloat = getter();
            toFloat = relative ? fromFloat + endFloat : endFloat;
            break;
    }
}

// e is the eased progress and can leave 0..1 with an overshooting ease or curve, while u is the
// plain position within the cycle. The single-axis, fade and float formulas do not clamp e: from 0
// to 10 at e = 1.1 they write 11.
void TweenRecord::Apply(float e, float u) {
    switch (kind) {
        case TweenKind::Move:
            transform->SetPosition(Vector3::Lerp(fromVector, toVector, e));
            break;
        case TweenKind::LocalMove:
            transform->SetLocalPosition(Vector3::Lerp(fromVector, toVector, e));
            break;
        case TweenKind::MoveAxis: {
            const float v =
                AxisValue(fromVector, axis) + (AxisValue(toVector, axis) - AxisValue(fromVector, axis)) * e;
            // The other two axes are read afresh on each update, so an X tween and a Y tween can
            // run on one transform together without undoing each other's work.
            transform->SetPosition(WithAxisValue(transform->position(), axis, v));
            break;
        }
        case TweenKind::LocalMoveAxis: {
            const float v =
                AxisValue(fromVector, axis) + (AxisValue(toVector, axis) - AxisValue(fromVector, axis)) * e;
            transform->SetLocalPosition(WithAxisValue(transform->localPosition(), axis, v));
            break;
        }
        case TweenKind::Jump:
        case TweenKind::LocalJump: {
            Vector3 p = Vector3::Lerp(fromVector, toVector, e);
            // The arc is added on top of the straight path and follows u, so the hops keep an even
            // rhythm whatever the ease does to the path. With 2 jumps and a power of 3, u = 0.25
            // is the top of the first hop and adds 3 to y.
            p.y += jumpPower * JumpArc(u * static_cast<float>(jumpCount));
            if (kind == TweenKind::Jump)
                transform->SetPosition(p);
            else
                transform->SetLocalPosition(p);
            break;
        }
        case TweenKind::Scale:
            transform->SetLocalScale(Vector3::Lerp(fromVector, toVector, e));
            break;
        case TweenKind::ScaleAxis: {
            const float v =
                AxisValue(fromVector, axis) + (AxisValue(toVector, axis) - AxisValue(fromVector, axis)) * e;
            transform->SetLocalScale(WithAxisValue(transform->localScale(), axis, v));
            break;
        }
        case TweenKind::PunchScale:
            // The offset is applied to the captured start, not to the current scale, so successive
            // swings do not pile up.
            transform->SetLocalScale(fromVector + endVector * PunchFactor(e, vibrato, elasticity));
            break;
        case TweenKind::PunchPosition:
            transform->SetLocalPosition(fromVector + endVector * PunchFactor(e, vibrato, elasticity));
            break;
        case TweenKind::PunchRotation:
            // The punch angles are scaled before they become a rotation, so a factor of 0 leaves
            // exactly the start rotation's orientation.
            transform->SetLocalRotation(
                (fromRotation * Quaternion::Euler(endVector * PunchFactor(e, vibrato, elasticity)))
                    .Normalized());
            break;
        case TweenKind::Rotate:
            transform->SetRotation(Quaternion::Slerp(fromRotation, toRotation, e));
            break;
        case TweenKind::LocalRotate:
            transform->SetLocalRotation(Quaternion::Slerp(fromRotation, toRotation, e));
            break;
        case TweenKind::Fade:
            fade->SetAlpha(fromFloat + (toFloat - fromFloat) * e);
            break;
        case TweenKind::Color:
            color->SetColor(Color::Lerp(fromColor, toColor, e));
            break;
        case TweenKind::Float:
            setter(fromFloat + (toFloat - fromFloat) * e);
            break;
    }
}

// Writes stored values directly, so the result does not depend on what the ease or curve gives at
// 1, or on rounding in the interpolation. The manager passes false for a Yoyo with an even number
// of cycles.
void TweenRecord::ApplyEdge(bool atEnd) {
    switch (kind) {
        case TweenKind::Move:
        case TweenKind::Jump:
            // No arc is needed here, because its height is 0 at both ends of the tween.
            transform->SetPosition(atEnd ? toVector : fromVector);
            break;
        case TweenKind::LocalMove:
        case TweenKind::LocalJump:
            transform->SetLocalPosition(atEnd ? toVector : fromVector);
            break;
        // Single-axis tweens leave the other axes as they are now.
        case TweenKind::MoveAxis:
            transform->SetPosition(
                WithAxisValue(transform->position(), axis, AxisValue(atEnd ? toVector : fromVector, axis)));
            break;
        case TweenKind::LocalMoveAxis:
            transform->SetLocalPosition(WithAxisValue(transform->localPosition(), axis,
                                                      AxisValue(atEnd ? toVector : fromVector, axis)));
            break;
        case TweenKind::ScaleAxis:
            transform->SetLocalScale(
                WithAxisValue(transform->localScale(), axis, AxisValue(atEnd ? toVector : fromVector, axis)));
            break;
        case TweenKind::Scale:
            transform->SetLocalScale(atEnd ? toVector : fromVector);
            break;
        // Punches end where they started.
        case TweenKind::PunchScale:
            // atEnd is not consulted, as the punch factor is 0 at both ends. A punch completed
            // early by a kill also returns to its start this way.
            transform->SetLocalScale(fromVector);
            break;
        case TweenKind::PunchPosition:
            transform->SetLocalPosition(fromVector);
            break;
        case TweenKind::PunchRotation:
            transform->SetLocalRotation(fromRotation);
            break;
        case TweenKind::Rotate:
            transform->SetRotation(atEnd ? toRotation : fromRotation);
            break;
        case TweenKind::LocalRotate:
            transform->SetLocalRotation(atEnd ? toRotation : fromRotation);
            break;
        case TweenKind::Fade:
            fade->SetAlpha(atEnd ? toFloat : fromFloat);
            break;
        case TweenKind::Color:
            color->SetColor(atEnd ? toColor : fromColor);
            break;
        case TweenKind::Float:
            setter(atEnd ? toFloat : fromFloat);
            break;
    }
}

// The generation is left alone, since it is what keeps old handles from resolving to the next
// tween in this slot. The curve stays too, so its storage can be reused, and plain values remain
// until Create overwrites them.
void TweenRecord::Reset() {
    state = TweenState::Free;
    id = nullptr;
    transform = nullptr;
    fade = nullptr;
    color = nullptr;
    // Clearing a function destroys its captures, which can run other code. The manager puts the
    // slot on the free list only after this returns, so a tween started by that code gets another
    // record.
    getter = nullptr;
    setter = nullptr;
    life.reset();
    link.reset();
    onComplete = nullptr;
    onUpdate = nullptr;
}

}  // namespace Engine
