#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/World.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace Engine {
namespace {

// Seconds of slack when deciding that a delay or a cycle has ended: frame times summed in floats
// (30 x 1/60) land a hair below the exact total, and the tween must still end on that frame.
constexpr float kTimeEpsilon = 1e-5f;

std::vector<TweenManager*>& Registry() {
    static std::vector<TweenManager*> managers;
    return managers;
}

}  // namespace

TweenManager* TweenManager::For(const World& world) {
    for (TweenManager* m : Registry())
        if (&m->gameObject().world() == &world)
            return m;
    return nullptr;
}

const std::vector<TweenManager*>& TweenManager::All() {
    return Registry();
}

void TweenManager::Awake() {
    Registry().push_back(this);
    // Room for the tweens of a busy frame up front, so play does not grow the lists.
    constexpr std::size_t kExpectedTweens = 64;
    constexpr std::size_t kExpectedCurveKeys = 8;  // the eases designers draw have a few keys
    _records.reserve(kExpectedTweens);
    _free.reserve(kExpectedTweens);
    _running.reserve(kExpectedTweens);
    _ending.reserve(kExpectedTweens);
    // The records themselves too, with room for a drawn ease: the first ring passed shrinks a
    // dozen platforms at once, and play must not be what makes them.
    for (std::size_t i = 0; i < kExpectedTweens; ++i) {
        _records.push_back(std::make_unique<TweenRecord>());
        _records.back()->curve.Reserve(kExpectedCurveKeys);
        _free.push_back(static_cast<std::uint32_t>(kExpectedTweens - 1 - i));
    }
    _connections.Add(gameObject().world().tweenPhase, [this] { Advance(); });
}

void TweenManager::OnDestroy() {
    _connections.Clear();
    std::erase(Registry(), this);
}

Tween TweenManager::Create(TweenKind kind, float duration, TweenRecord*& record) {
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_records.size());
        _records.push_back(std::make_unique<TweenRecord>());
    }
    TweenRecord& r = *_records[slot];
    const std::uint32_t generation = r.generation;
    // The curve's key storage outlives the reset, so a curve ease copied in later reuses it.
    AnimationCurve curve = std::move(r.curve);
    r = TweenRecord{};
    r.curve = std::move(curve);
    r.generation = generation;
    r.state = TweenState::Running;
    r.kind = kind;
    r.duration = duration;
    _running.push_back(slot);
    record = &r;
    return Tween(this, slot, generation);
}

TweenRecord* TweenManager::Resolve(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= _records.size())
        return nullptr;
    TweenRecord* r = _records[slot].get();
    return r->generation == generation && r->IsRunning() ? r : nullptr;
}

void TweenManager::Kill(TweenRecord& record, bool complete) {
    if (!record.IsRunning())
        return;
    if (complete && record.TargetAlive()) {
        if (!record.started) {
            record.CaptureStart();
            record.started = true;
        }
        Finish(record);
        return;
    }
    record.state = TweenState::Killed;
    ++record.generation;
}

int TweenManager::KillById(const void* id, bool complete) {
    if (!id)
        return 0;
    int killed = 0;
    // By index and with a fixed count: OnComplete may start tweens (appended) or kill others.
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& r = *_records[_running[i]];
        if (r.IsRunning() && r.id == id) {
            Kill(r, complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& r = *_records[_running[i]];
        if (r.IsRunning()) {
            Kill(r, complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenManager::IsTweening(const void* id) const {
    if (!id)
        return false;
    for (std::uint32_t slot : _running) {
        const TweenRecord& r = *_records[slot];
        if (r.IsRunning() && r.id == id && r.TargetAlive())
            return true;
    }
    return false;
}

int TweenManager::RunningCount() const {
    int n = 0;
    for (std::uint32_t slot : _running)
        n += _records[slot]->IsRunning() && _records[slot]->TargetAlive() ? 1 : 0;
    return n;
}

void TweenManager::Advance() {
    const FrameTime& time = gameObject().world().time();
    _advancing = true;
    // Tweens started by callbacks during this pass are appended and first run next phase.
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& r = *_records[_running[i]];
        if (r.IsRunning())
            Step(r, r.unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    _advancing = false;
    Compact();
}

void TweenManager::Step(TweenRecord& r, float dt) {
    if (!r.TargetAlive()) {
        // The target or its owner is gone: stop without touching it or calling back into it.
        r.state = TweenState::Killed;
        ++r.generation;
        return;
    }
    if (r.paused)
        return;
    if (r.delayLeft > 0.0f) {
        r.delayLeft -= dt;
        if (r.delayLeft > kTimeEpsilon)
            return;
        // The part of the frame after the delay ended counts towards the tween.
        dt = std::max(0.0f, -r.delayLeft);
        r.delayLeft = 0.0f;
    }
    if (!r.started) {
        r.CaptureStart();
        r.started = true;
    }
    if (r.duration <= 0.0f) {
        Finish(r);
        return;
    }
    r.position += dt;
    if (r.position >= r.duration - kTimeEpsilon) {
        // Whole cycles done this frame (more than one only when a frame outlasts a cycle).
        const int cycles =
            std::max(1, static_cast<int>(std::floor((r.position + kTimeEpsilon) / r.duration)));
        if (r.loops >= 0 && r.completedLoops + cycles >= r.loops) {
            r.completedLoops = r.loops;
            Finish(r);
            return;
        }
        r.completedLoops += cycles;
        r.position = std::max(0.0f, r.position - static_cast<float>(cycles) * r.duration);
    }
    const bool forward = r.loopType == LoopType::Restart || r.completedLoops % 2 == 0;
    EvaluateAt(r, r.position / r.duration, forward);
    if (r.onUpdate)
        r.onUpdate();
}

void TweenManager::EvaluateAt(TweenRecord& r, float t, bool forward) {
    const float u = forward ? t : 1.0f - t;
    float e;
    if (r.useCurve) {
        e = r.curve.Evaluate(u);
    } else {
        const Ease ease = r.ease == Ease::Unset ? Tweens::DefaultEase() : r.ease;
        e = Easing::Evaluate(ease, u, r.overshoot > 0.0f ? r.overshoot : Tweens::DefaultOvershoot());
    }
    r.Apply(e, u);
}

void TweenManager::Finish(TweenRecord& r) {
    // A Yoyo with an even number of cycles ends back at its start.
    const bool atEnd = r.loopType == LoopType::Restart || r.loops < 0 || r.loops % 2 == 1;
    r.ApplyEdge(atEnd);
    r.state = TweenState::Completed;
    ++r.generation;
    if (r.onUpdate)
        r.onUpdate();
    // Moved out first: the callback may start tweens or set callbacks while it runs.
    if (auto onComplete = std::move(r.onComplete)) {
        r.onComplete = nullptr;
        onComplete();
    }
}

void TweenManager::Compact() {
    std::erase_if(_running, [this](std::uint32_t slot) {
        if (_records[slot]->IsRunning())
            return false;
        _ending.push_back(slot);
        return true;
    });
    // Reset after the list is settled: dropping a callback's captures may run code that tweens.
    for (std::uint32_t slot : _ending) {
        _records[slot]->Reset();
        _free.push_back(slot);
    }
    _ending.clear();
}

}  // namespace Engine
