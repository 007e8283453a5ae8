#include "ball_run/extensions/TrailRendererExtensions.h"

#include <unordered_map>

#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"

namespace Scripts::Extensions {

namespace {

// Trails whose lifetime is held at 0 by a reset, with the lifetime to put back. A second reset
// before the first has finished must restore the designer's lifetime, not the 0 the first one set.
struct PendingReset {
    float lifetime;
    unsigned generation;
};
std::unordered_map<const Engine::TrailRenderer*, PendingReset>& PendingResets() {
    static std::unordered_map<const Engine::TrailRenderer*, PendingReset> pending;
    return pending;
}

// Forgets the pending entry when the routine ends or is dropped (its owner died), if still its own.
struct PendingResetGuard {
    const Engine::TrailRenderer* trail;
    unsigned generation;
    ~PendingResetGuard() {
        auto& pending = PendingResets();
        auto it = pending.find(trail);
        if (it != pending.end() && it->second.generation == generation)
            pending.erase(it);
    }
};

Engine::Routine ResetTrail(Engine::Handle<Engine::TrailRenderer> trail, unsigned generation) {
    PendingResetGuard guard{trail.Raw(), generation};
    co_await Engine::EndOfFrame{};
    co_await Engine::EndOfFrame{};
    auto& pending = PendingResets();
    auto it = pending.find(trail.Raw());
    // A later reset of the same trail restores it itself.
    if (trail.IsAlive() && it != pending.end() && it->second.generation == generation)
        trail->time = it->second.lifetime;
}

}  // namespace

void TrailRendererExtensions::Reset(Engine::TrailRenderer& trail, Engine::Component& host) {
    static unsigned nextGeneration = 0;
    const unsigned generation = ++nextGeneration;
    auto& pending = PendingResets();
    auto [it, fresh] = pending.try_emplace(&trail, PendingReset{trail.time, generation});
    if (!fresh)
        it->second.generation = generation;
    trail.time = 0.0f;
    host.StartRoutine(ResetTrail(Engine::Handle<Engine::TrailRenderer>(&trail), generation));
}

}  // namespace Scripts::Extensions
