/*
 * Starts tweens and offers kills and look-ups across all worlds. Each start finds or creates the
 * manager of the target's world, takes a record from it, fills in the target, life, id and end
 * value, and returns the handle. Nothing is written to the target at that point: the manager's
 * next phase reads the start values and begins the motion. The default ease and overshoot are
 * shared by all worlds, and the manager reads them while it evaluates.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/tween/ColorTarget.h"
#include "platform/tween/Easing.h"
#include "platform/tween/FadeTarget.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSettings.h"

namespace Engine {
namespace {

// The easing of tweens that name none, until the settings asset says otherwise.
constexpr Ease kBuiltInDefaultEase = Ease::OutQuad;

// Looked up on every update of a tween whose ease is Unset, so a change also affects tweens that
// are already running.
Ease g_defaultEase = kBuiltInDefaultEase;
float g_defaultOvershoot = Easing::kDefaultOvershoot;

// Hands the record back so that callers can add the fields their kind needs. They must do so after
// Create, which resets the record to defaults. The pointer stays valid when the pool grows,
// because each record is allocated on its own.
Tween StartOnTransform(TweenKind kind, Transform& target, const Vector3& endValue, float duration,
                       TweenRecord*& record) {
    GameObject& owner = target.gameObject();
    Tween tween = Tweens::Attach(owner.world()).Create(kind, duration, record);
    record->transform = &target;
    // The life token belongs to the game object. The manager checks it before each step, so the
    // transform pointer is not used once the object is marked dead.
    record->life = owner.LifeOf();
    // The default id is the transform's address, not the game object's, and a kill by id has to
    // pass the same pointer.
    record->id = &target;
    // Its meaning depends on the kind: a position or scale to reach, Euler degrees, or the size of
    // a punch.
    record->endVector = endValue;
    return tween;
}

Tween StartOnTransform(TweenKind kind, Transform& target, const Vector3& endValue, float duration) {
    TweenRecord* record = nullptr;
    return StartOnTransform(kind, target, endValue, duration, record);
}

Tween StartOnAxis(TweenKind kind, Transform& target, int axis, float endValue, float duration) {
    // Only the chosen component is read when the tween starts, so the other two do not matter.
    Vector3 end;
    (axis == 0 ? end.x : (axis == 1 ? end.y : end.z)) = endValue;
    TweenRecord* record = nullptr;
    Tween tween = StartOnTransform(kind, target, end, duration, record);
    record->axis = axis;
    return tween;
}

Tween StartJump(TweenKind kind, Transform& target, const Vector3& endValue, float jumpPower, int numJumps,
                float duration) {
    TweenRecord* record = nullptr;
    Tween tween = StartOnTransform(kind, target, endValue, duration, record);
    record->jumpPower = jumpPower;
    // At least one jump, since a count of 0 would hold the arc at height 0 and leave a plain move.
    record->jumpCount = std::max(1, numJumps);
    return tween;
}

Tween StartPunch(TweenKind kind, Transform& target, const Vector3& punch, float duration, int vibrato,
                 float elasticity) {
    TweenRecord* record = nullptr;
    Tween tween = StartOnTransform(kind, target, punch, duration, record);
    // A vibrato of 0 would make the sine 0 throughout and the punch invisible; 1 gives a single
    // push out and back.
    record->vibrato = std::max(1, vibrato);
    // Below 0, the backward swings would flip to the punch direction; above 1, they would be
    // scaled up beyond the forward ones. An input of 1.5 becomes 1.
    record->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return tween;
}

// The world and life of a fade or colour target: its component's when it is one.
TweenManager* ManagerFor(const Component* asComponent, std::shared_ptr<LifeToken>& life) {
    if (asComponent) {
        life = asComponent->LifeOf();
        return &Tweens::Attach(asComponent->gameObject().world());
    }
    // Without a component there is no life token, so life stays null and counts as alive. The
    // target must then outlive the tween, or the caller must kill the tween or bind an owner with
    // SetLink.
    if (World* world = World::Current())
        return &Tweens::Attach(*world);
    // The callers turn this null into a default Tween.
    Log::Error("[TWEEN] No world is running, so the tween was not started.");
    return nullptr;
}

}  // namespace

// Keeps one manager per world: an existing one is found through the list that managers join in
// Awake, and a host object is created only when there is none.
TweenManager& Tweens::Attach(World& world) {
    if (TweenManager* existing = TweenManager::For(world))
        return *existing;
    GameObject* host = world.CreateObject("[Tweens]");
    // Outside every scene, so unloading the active scene leaves the running tweens alone.
    host->SetScene(nullptr);
    return *host->AddComponent<TweenManager>();
}

void Tweens::SetDefaultEase(Ease ease) {
    // Unset falls back to the built-in ease, because the manager resolves an Unset tween through
    // this value and needs a real ease from it.
    g_defaultEase = ease == Ease::Unset ? kBuiltInDefaultEase : ease;
}

Ease Tweens::DefaultEase() {
    return g_defaultEase;
}

void Tweens::SetDefaultOvershoot(float overshoot) {
    g_defaultOvershoot = overshoot;
}

float Tweens::DefaultOvershoot() {
    return g_defaultOvershoot;
}

void Tweens::ApplySettings(const TweenSettings& settings) {
    SetDefaultEase(settings.defaultEase);
    SetDefaultOvershoot(settings.defaultOvershoot);
}

Tween Tweens::DOMove(Transform& target, const Vector3& endValue, float duration) {
    return StartOnTransform(TweenKind::Move, target, endValue, duration);
}
// The axis numbers 0, 1 and 2 here and below stand for x, y and z, as the record's axis helper
// expects.
Tween Tweens::DOMoveX(Transform& target, float endValue, float duration) {
    return StartOnAxis(TweenKind::MoveAxis, target, 0, endValue, duration);
}
Tween Tweens::DOMoveY(Transform& target, float endValue, float duration) {
    return StartOnAxis(TweenKind::MoveAxis, target, 1, endValue, duration);
}
Tween Tweens::DOMoveZ(Transform& target, float endValue, float duration) {
    return StartOnAxis(TweenKind::MoveAxis, target, 2, endValue, duration);
}
Tween Tweens::DOLocalMove(Transform& target, const Vector3& endValue, float duration) {
    return StartOnTransform(TweenKind::LocalMove, target, endValue, duration);
}
Tween Tweens::DOLocalMoveX(Transform& target, float endValue, float duration) {
    return StartOnAxis(TweenKind::LocalMoveAxis, target, 0, endValue, duration);
}
Tween Tweens::DOLocalMoveY(Transform& target, float endValue, float duration) {
    return StartOnAxis(TweenKind::LocalMoveAxis, target, 1, endValue, duration);
}
Tween Tweens::DOLocalMoveZ(Transform& target, float endValue, float duration) {
    return StartOnAxis(TweenKind::LocalMoveAxis, target, 2, endValue, duration);
}

// The duration covers all the jumps together: 2 jumps in 1 second take half a second each.
// jumpPower is measured from the straight path between start and end, not from the ground.
Tween Tweens::DOJump(Transform& target, const Vector3& endValue, float jumpPower, int numJumps,
                     float duration) {
    return StartJump(TweenKind::Jump, target, endValue, jumpPower, numJumps, duration);
}
Tween Tweens::DOLocalJump(Transform& target, const Vector3& endValue, float jumpPower, int numJumps,
                          float duration) {
    return StartJump(TweenKind::LocalJump, target, endValue, jumpPower, numJumps, duration);
}

Tween Tweens::DOScale(Transform& target, const Vector3& endValue, float duration) {
    return StartOnTransform(TweenKind::Scale, target, endValue, duration);
}
Tween Tweens::DOScale(Transform& target, float endValue, float duration) {
    // One value for all three axes, so an uneven scale such as (1, 2, 1) ends even at (3, 3, 3)
    // for an endValue of 3. With SetRelative, 3 is added to each axis instead.
    return StartOnTransform(TweenKind::Scale, target, Vector3(endValue, endValue, endValue), duration);
}
Tween Tweens::DOScaleX(Transform& target, float endValue, float duration) {
    return StartOnAxis(TweenKind::ScaleAxis, target, 0, endValue, duration);
}
Tween Tweens::DOScaleY(Transform& target, float endValue, float duration) {
    return StartOnAxis(TweenKind::ScaleAxis, target, 1, endValue, duration);
}
Tween Tweens::DOScaleZ(Transform& target, float endValue, float duration) {
    return StartOnAxis(TweenKind::ScaleAxis, target, 2, endValue, duration);
}

Tween Tweens::DOPunchScale(Transform& target, const Vector3& punch, float duration, int vibrato,
                           float elasticity) {
    return StartPunch(TweenKind::PunchScale, target, punch, duration, vibrato, elasticity);
}
Tween Tweens::DOPunchPosition(Transform& target, const Vector3& punch, float duration, int vibrato,
                              float elasticity) {
    return StartPunch(TweenKind::PunchPosition, target, punch, duration, vibrato, elasticity);
}
Tween Tweens::DOPunchRotation(Transform& target, const Vector3& punch, float duration, int vibrato,
                              float elasticity) {
    return StartPunch(TweenKind::PunchRotation, target, punch, duration, vibrato, elasticity);
}

// The degrees are kept as given and become a quaternion when the tween starts, which is also when
// SetRelative decides whether they are added to the start rotation.
Tween Tweens::DORotate(Transform& target, const Vector3& eulerDegrees, float duration) {
    return StartOnTransform(TweenKind::Rotate, target, eulerDegrees, duration);
}
Tween Tweens::DOLocalRotate(Transform& target, const Vector3& eulerDegrees, float duration) {
    return StartOnTransform(TweenKind::LocalRotate, target, eulerDegrees, duration);
}

Tween Tweens::DOFade(IFadeTarget& target, float endValue, float duration) {
    std::shared_ptr<LifeToken> life;
    // The cast goes sideways from the interface to the Component base of the same object, and
    // gives null when the target is not a component.
    TweenManager* manager = ManagerFor(dynamic_cast<const Component*>(&target), life);
    if (!manager)
        return {};
    TweenRecord* record = nullptr;
    Tween tween = manager->Create(TweenKind::Fade, duration, record);
    record->fade = &target;
    record->life = std::move(life);
    // Ids are compared by address, and an interface part can sit at another address than its
    // object, so look-ups need the value IdOf gives.
    record->id = IdOf(&target);
    record->endFloat = endValue;
    return tween;
}

// Follows the same steps as DOFade, including the inert handle when there is no world to run in.
Tween Tweens::DOColor(IColorTarget& target, const Color& endValue, float duration) {
    std::shared_ptr<LifeToken> life;
    TweenManager* manager = ManagerFor(dynamic_cast<const Component*>(&target), life);
    if (!manager)
        return {};
    TweenRecord* record = nullptr;
    Tween tween = manager->Create(TweenKind::Color, duration, record);
    record->color = &target;
    record->life = std::move(life);
    record->id = IdOf(&target);
    record->endColor = endValue;
    return tween;
}

Tween Tweens::DOFloat(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                      float duration) {
    std::shared_ptr<LifeToken> life;
    // There is no target object to take a world or life from, so the tween runs in the current
    // world and whatever the functions capture must outlive it, unless SetLink binds an owner.
    TweenManager* manager = ManagerFor(nullptr, life);
    // Empty functions are refused here, because calling one during a tween phase would throw.
    if (!manager || !getter || !setter)
        return {};
    TweenRecord* record = nullptr;
    Tween tween = manager->Create(TweenKind::Float, duration, record);
    record->getter = std::move(getter);
    record->setter = std::move(setter);
    // The id stays null, and a null id matches nothing, so a kill by id finds this tween only
    // after SetId.
    record->endFloat = endValue;
    return tween;
}

// By index rather than by iterator: a completion callback may create or destroy a world's runner.
int Tweens::KillAll(bool complete) {
    int killed = 0;
    // The size is read again on each pass, so a manager added by a callback is still visited.
    // Tweens that callbacks add to the manager being worked on are left running.
    for (std::size_t i = 0; i < TweenManager::All().size(); ++i)
        killed += TweenManager::All()[i]->KillAll(complete);
    return killed;
}

int Tweens::KillById(const void* id, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < TweenManager::All().size(); ++i)
        killed += TweenManager::All()[i]->KillById(id, complete);
    return killed;
}

// Waiting and paused tweens count as well, but not those whose target or linked owner is gone. No
// callbacks run here, so a plain loop over the list will do.
bool Tweens::IsTweeningId(const void* id) {
    for (const TweenManager* m : TweenManager::All())
        if (m->IsTweening(id))
            return true;
    return false;
}

}  // namespace Engine
