#pragma once

#include <functional>
#include <type_traits>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Engine {

class IColorTarget;
class IFadeTarget;
class Transform;
class TweenManager;
class TweenSettings;
class World;

// The game's entry to tweening. Each DO... call starts a tween that first updates in the next tween
// phase of the target's world (the frame's phase after updates, or this frame's when called before it),
// reads its start value then, and advances by scaled frame time unless set unscaled. A duration of 0
// or less completes on that first update. Every tween is tied to its target's life: a tween on a
// transform whose scene object is destroyed, or on a fade/colour target that is a destroyed component,
// stops silently. Each tween's id is its target, so Kill(&transform) ends all tweens on a transform.
class Tweens final {
public:
    Tweens() = delete;

    // The tween runner of world, created on first use (a hidden object outside every scene).
    static TweenManager& Attach(World& world);

    // --- project-wide defaults (from the TweenSettings asset)
    // Easing of tweens that name none. Unset restores the built-in OutQuad.
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();
    // Overshoot of the Back eases for tweens that name none (unitless).
    static void SetDefaultOvershoot(float overshoot);
    static float DefaultOvershoot();
    static void ApplySettings(const TweenSettings& settings);

    // --- transforms
    static Tween DOMove(Transform& target, const Vector3& endValue, float duration);
    static Tween DOMoveX(Transform& target, float endValue, float duration);
    static Tween DOMoveY(Transform& target, float endValue, float duration);
    static Tween DOMoveZ(Transform& target, float endValue, float duration);
    static Tween DOLocalMove(Transform& target, const Vector3& endValue, float duration);
    static Tween DOLocalMoveX(Transform& target, float endValue, float duration);
    static Tween DOLocalMoveY(Transform& target, float endValue, float duration);
    static Tween DOLocalMoveZ(Transform& target, float endValue, float duration);
    // Moves to endValue (world space) along numJumps arcs of height jumpPower on the world up axis. The
    // tween's ease drives the move; each arc is a parabola over its share of the raw time.
    static Tween DOJump(Transform& target, const Vector3& endValue, float jumpPower, int numJumps,
                        float duration);
    // The same in the parent's local space: end and height are local units.
    static Tween DOLocalJump(Transform& target, const Vector3& endValue, float jumpPower, int numJumps,
                             float duration);
    // Local scale.
    static Tween DOScale(Transform& target, const Vector3& endValue, float duration);
    static Tween DOScale(Transform& target, float endValue, float duration);
    static Tween DOScaleX(Transform& target, float endValue, float duration);
    static Tween DOScaleY(Transform& target, float endValue, float duration);
    static Tween DOScaleZ(Transform& target, float endValue, float duration);
    // Punches swing around the start value in vibrato swings that shrink to nothing, and end exactly at
    // the start. elasticity 0..1: how far each back swing goes compared with the forward one.
    static Tween DOPunchScale(Transform& target, const Vector3& punch, float duration, int vibrato = 10,
                              float elasticity = 1.0f);
    // Local position offsets.
    static Tween DOPunchPosition(Transform& target, const Vector3& punch, float duration, int vibrato = 10,
                                 float elasticity = 1.0f);
    // Local Euler angle offsets, degrees.
    static Tween DOPunchRotation(Transform& target, const Vector3& punch, float duration, int vibrato = 10,
                                 float elasticity = 1.0f);
    // Turns to the Euler angles (degrees) by the shortest way. Eases that overshoot are clamped to the
    // end rotation, and turns of 180 degrees or more cannot be expressed.
    static Tween DORotate(Transform& target, const Vector3& eulerDegrees, float duration);
    static Tween DOLocalRotate(Transform& target, const Vector3& eulerDegrees, float duration);

    // --- other targets
    // Opacity (or colour) of a UI image, canvas group or material. When the target is a scene component
    // the tween dies with it and runs in its world; otherwise it runs in the current world and should be
    // bound to its owner with SetLink.
    static Tween DOFade(IFadeTarget& target, float endValue, float duration);
    static Tween DOColor(IColorTarget& target, const Color& endValue, float duration);
    // Any float, through a getter and a setter. It has no id and no life of its own: give it SetId and
    // SetLink when its owner can die first.
    static Tween DOFloat(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                         float duration);

    // --- control by target (the pointer given to DO..., or the id set with SetId)
    // Ends every tween on target, in every world; with complete, each first jumps to its end value and
    // calls OnComplete. Returns how many ended.
    template <class T>
    static int Kill(const T* target, bool complete = false) {
        return KillById(IdOf(target), complete);
    }
    template <class T>
    static bool IsTweening(const T* target) {
        return IsTweeningId(IdOf(target));
    }
    static int KillAll(bool complete = false);

    // The id a target pointer stands for: the address of the whole object, so a component reached
    // through any of its base classes (Image*, IFadeTarget*) names the same tweens.
    template <class T>
    static const void* IdOf(const T* target) {
        if constexpr (std::is_polymorphic_v<T>)
            return target ? dynamic_cast<const void*>(target) : nullptr;
        else
            return target;
    }

private:
    static int KillById(const void* id, bool complete);
    static bool IsTweeningId(const void* id);
};

}  // namespace Engine
