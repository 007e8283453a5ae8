#pragma once

#include <vector>

#include "platform/graphics/Renderer.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/FieldRange.h"

namespace Engine {

// Bursts and streams of soft round particles. Stopping stops emission; live particles fade out.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem() : Renderer(Kind::Particles) {}

    bool playOnAwake = false;
    bool looping = true;
    float duration = 1.0f;              // seconds of one emission cycle
    Vector2 startLifetime{0.5f, 1.0f};  // seconds, random between x and y
    Vector2 startSpeed{1.0f, 3.0f};     // world units per second
    Vector2 startSize{0.2f, 0.4f};      // world units
    Color startColor = Color::White();
    bool useMaterialColor = true;  // tint with the renderer's material colour
    float gravity = 0.0f;          // world units per second squared, pulling along -y
    float rateOverTime = 0.0f;     // particles per second while emitting
    int burstCount = 0;            // particles emitted at the start of every cycle
    float shapeRadius = 0.1f;      // particles start inside a sphere of this radius
    bool worldSpace = true;        // particles stay where they were emitted
    int maxParticles = 200;

    // A factor (0..1] on every system's emission and speed: softer effects for players who asked
    // for less motion. Bursts keep at least one particle.
    static void SetSoftness(float factor);
    static float Softness();

    template <class V>
    void Describe(V& v) {
        Renderer::Describe(v);
        v.Field("playOnAwake", playOnAwake);
        v.Field("looping", looping);
        v.Field("duration", duration, FieldRange{0, 3600});
        v.Field("startLifetime", startLifetime, FieldRange{0, 600});
        v.Field("startSpeed", startSpeed);
        v.Field("startSize", startSize);
        v.Field("startColor", startColor);
        v.Field("useMaterialColor", useMaterialColor);
        v.Field("gravity", gravity);
        v.Field("rateOverTime", rateOverTime, FieldRange{0, 1000});
        v.Field("burstCount", burstCount, FieldRange{0, 1000});
        v.Field("shapeRadius", shapeRadius);
        v.Field("worldSpace", worldSpace);
        v.Field("maxParticles", maxParticles, FieldRange{0, 5000});
    }

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
    };

    // Starts (or restarts) emitting, with the child systems when withChildren.
    void Play(bool withChildren = true);
    // Stops emitting; particles already out fade normally. With the child systems when withChildren.
    void Stop(bool withChildren = true);
    // Removes every live particle at once (a system shown again starts empty), with the child
    // systems when withChildren.
    void Clear(bool withChildren = true);
    // Emits count particles now.
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _playing; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Colour of a particle now (fading out over its life).
    Color ColorOf(const Particle& p) const;
    Vector3 WorldPositionOf(const Particle& p) const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    static int Softened(int count);
    enum class ChildAction { Play, Stop, Clear };
    void ForEachChild(ChildAction action);
    void Spawn();

    std::vector<Particle> _particles;
    bool _playing = false;
    float _cycleTime = 0.0f;
    float _emitDebt = 0.0f;
};

}  // namespace Engine
