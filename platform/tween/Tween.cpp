/*
 * Implements a light handle to a tween whose state lives in a TweenRecord, found through the
 * manager by slot and generation. Each call looks the record up afresh, so once the manager is
 * gone or the record no longer resolves, setters and controls do nothing and queries answer false
 * or 0. Setters return the handle itself for chaining.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenRecord.h"

namespace Engine {

Tween::Tween(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
    : _manager(manager), _slot(slot), _generation(generation) {}

TweenRecord* Tween::Record() const {
    TweenManager* manager = _manager.Get();
    return manager ? manager->Resolve(_slot, _generation) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = Record()) {
        r->ease = ease;
        // A named ease takes over from a curve set earlier; the record's overshoot stays as it
        // was.
        r->useCurve = false;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (TweenRecord* r = Record()) {
        r->ease = ease;
        r->overshoot = overshoot;
        r->useCurve = false;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenRecord* r = Record()) {
        r->curve = curve;
        r->useCurve = true;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    TweenRecord* r = Record();
    // Ignored once the tween has started; before that the countdown is reset together with the
    // delay.
    if (r && !r->started) {
        r->delay = seconds;
        r->delayLeft = seconds;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Record()) {
        // Every negative count is stored as -1 and 0 is raised to 1: -5 gives -1, 0 gives 1, 3
        // stays 3.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    TweenRecord* r = Record();
    if (r && !r->started)
        r->relative = relative;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenRecord* r = Record())
        r->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetId(const void* id) {
    if (TweenRecord* r = Record())
        r->id = id;
    return *this;
}

Tween& Tween::SetLink(std::shared_ptr<LifeToken> life) {
    if (TweenRecord* r = Record())
        r->link = std::move(life);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // The record holds one callback, so a second call replaces the first.
    if (TweenRecord* r = Record())
        r->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = Record())
        r->onUpdate = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // The manager is known to exist here, since the record was found through it.
    if (TweenRecord* r = Record())
        _manager->Kill(*r, complete);
}

void Tween::Pause() {
    if (TweenRecord* r = Record())
        r->paused = true;
}

void Tween::Play() {
    if (TweenRecord* r = Record())
        r->paused = false;
}

bool Tween::IsActive() const {
    const TweenRecord* r = Record();
    // A record can still resolve when its target is no longer alive, so both are checked.
    return r && r->TargetAlive();
}

bool Tween::IsPlaying() const {
    const TweenRecord* r = Record();
    // The delay is not consulted, so an unpaused tween still waiting to start counts as playing.
    return r && r->TargetAlive() && !r->paused;
}

float Tween::Duration() const {
    const TweenRecord* r = Record();
    // 0 also stands for a tween that no longer resolves.
    return r ? r->duration : 0.0f;
}

}  // namespace Engine
