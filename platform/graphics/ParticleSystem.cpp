/*
 * Simulates particles on the CPU: Play starts a cycle and its burst, LateUpdate ages, moves and
 * removes particles before emitting new ones, and Emit passes each request to Spawn, which
 * enforces maxParticles. Stopping ends emission alone, so LateUpdate keeps moving what is left.
 * One softness factor, shared by all systems, scales bursts, rates and speeds as they are used.
 */
#include "platform/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Engine {

namespace {
float g_softness = 1.0f;
}  // namespace

void ParticleSystem::SetSoftness(float factor) {
    g_softness = factor > 0.0f && factor <= 1.0f ? factor : 1.0f;
}

float ParticleSystem::Softness() {
    return g_softness;
}

// Rounds to the nearest whole: at softness 0.5 a burst of 5 gives 3.
int ParticleSystem::Softened(int count) {
    // At least one particle of a burst stays, so an effect still shows that something happened.
    return count <= 0 ? 0
                      : std::max(1, static_cast<int>(std::lround(static_cast<float>(count) * g_softness)));
}

void ParticleSystem::Awake() {
    _particles.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::ForEachChild(ChildAction action) {
    // Walked in place: a burst on every collect and clear must not build a list.
    gameObject().ForEachComponentInChildren<ParticleSystem>(
        [this, action](ParticleSystem& child) {
            // The caller has already handled this system; passing false below keeps each child
            // from starting a walk of its own.
            if (&child == this)
                return;
            if (action == ChildAction::Play)
                child.Play(false);
            else if (action == ChildAction::Stop)
                child.Stop(false);
            else
                child.Clear(false);
        },
        true);
}

void ParticleSystem::Clear(bool withChildren) {
    _particles.clear();
    if (withChildren)
        ForEachChild(ChildAction::Clear);
}

// Particles already out stay; only the cycle and the emission debt restart. The burst is emitted
// here because LateUpdate emits one only when a looping cycle wraps.
void ParticleSystem::Play(bool withChildren) {
    _playing = true;
    _cycleTime = 0.0f;
    _emitDebt = 0.0f;
    if (burstCount > 0)
        Emit(Softened(burstCount));
    if (withChildren)
        ForEachChild(ChildAction::Play);
}

void ParticleSystem::Stop(bool withChildren) {
    _playing = false;
    if (withChildren)
        ForEachChild(ChildAction::Stop);
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(_particles.size()) >= maxParticles)
        return;
    // One direction serves both offset and velocity, so particles fly outward from the centre; a
    // zero direction becomes up.
    Vector3 dir{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    dir = dir.Normalized();
    if (dir.SqrMagnitude() == 0.0f)
        dir = Vector3::Up();
    Particle p;
    const Vector3 offset = dir * (shapeRadius * Random::Value());
    // With worldSpace off, position and velocity are local, so gravity pulls along the object's
    // own -y.
    p.position = worldSpace ? transform().position() + offset : offset;
    p.velocity = dir * (Random::Range(startSpeed.x, startSpeed.y) * g_softness);
    p.age = 0.0f;
    // The bounds may come in either order. The floor of 0.01 s keeps lifetimes above zero.
    p.lifetime = std::max(0.01f, Random::Range(std::min(startLifetime.x, startLifetime.y),
                                               std::max(startLifetime.x, startLifetime.y)));
    p.size = Random::Range(std::min(startSize.x, startSize.y), std::max(startSize.x, startSize.y));
    _particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::LateUpdate() {
    const float dt = Time::deltaTime();
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, so their places count as room in the same frame.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing)
        return;
    _cycleTime += dt;
    if (rateOverTime > 0.0f) {
        // Carries fractions between frames: 30 per second at 1/60 s adds 0.5, giving one particle
        // every second frame.
        _emitDebt += rateOverTime * g_softness * dt;
        // The whole particles owed, at most what the system has room for: a float this large would
        // no longer count down by one, and a huge rate (set in the inspector) must not end a frame.
        const int room = std::max(0, maxParticles - static_cast<int>(_particles.size()));
        const float owed = std::isfinite(_emitDebt) ? std::floor(_emitDebt) : static_cast<float>(room);
        Emit(owed < static_cast<float>(room) ? static_cast<int>(owed) : room);
        // Particles that found no room are dropped, not postponed: a debt of 12.5 with room for 5
        // emits 5 and keeps 0.5.
        _emitDebt = std::isfinite(_emitDebt) ? _emitDebt - owed : 0.0f;
    }
    if (_cycleTime >= duration) {
        if (looping) {
            // Keeps the overshoot so that cycles do not drift: 1.02 s into a 1 s cycle leaves
            // 0.02.
            _cycleTime -= duration;
            if (burstCount > 0)
                Emit(Softened(burstCount));
        } else {
            _playing = false;
        }
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    Color c = startColor;
    if (useMaterialColor && material)
        c = c * material->color;
    // Alpha falls linearly with age: 0.8 at birth is 0.4 at half the lifetime.
    const float life = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
    return c.WithAlpha(c.a * (1.0f - std::clamp(life, 0.0f, 1.0f)));
}

Vector3 ParticleSystem::WorldPositionOf(const Particle& p) const {
    return worldSpace ? p.position : transform().TransformPoint(p.position);
}

}  // namespace Engine
