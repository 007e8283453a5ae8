#pragma once

#include <vector>

#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Component.h"

namespace Scripts::Ball {

// The ball's scene view: root on the wall, a spinning sphere, shadow, trail and death effect.
class BallView final : public Engine::Component {
public:
    Engine::Transform* transformCached = nullptr;
    Engine::GameObject* gameObjectCached = nullptr;
    Engine::GameObject* sphereObject = nullptr;
    Engine::Transform* sphereTransform = nullptr;
    Engine::GameObject* shadowObject = nullptr;
    Engine::Transform* trailTransform = nullptr;
    Engine::Transform* snakeTransform = nullptr;
    Engine::MeshRenderer* sphereRenderer = nullptr;
    Engine::ParticleSystem* deathEffect = nullptr;
    Engine::TrailRenderer* trailCached = nullptr;
    // A wider, dark ribbon drawn under the trail, so a trail of any colour reads on every theme;
    // cleared, stopped and restarted with the trail. Optional.
    Engine::TrailRenderer* trailOutline = nullptr;
    std::vector<Engine::ParticleSystem*> trailEffects;

    template <class V>
    void Describe(V& v) {
        v.Field("transformCached", transformCached);
        v.Field("gameObjectCached", gameObjectCached);
        v.Field("sphereObject", sphereObject);
        v.Field("sphereTransform", sphereTransform);
        v.Field("shadowObject", shadowObject);
        v.Field("trailTransform", trailTransform);
        v.Field("snakeTransform", snakeTransform);
        v.Field("sphereRenderer", sphereRenderer);
        v.Field("deathEffect", deathEffect);
        v.Field("trailCached", trailCached);
        v.Field("trailOutline", trailOutline);
        v.Field("trailEffects", trailEffects);
    }

    // Back to life with the stage's material: sphere and shadow shown, effects reset, trail cleared.
    void ResetValues(Engine::Material* material);
    // Hides the ball and plays the death effect in the sphere's colours; the trail and its sparks stop.
    void Die();
    // Stops (true) or plays the trail effects, then clears the trail over two frame ends.
    void StopTrail(bool stop);
    // Gives the death effect the sphere's current material.
    void SetMaterial();

protected:
    void Awake() override;

private:
    Engine::Quaternion _startLocalRotation;
};

}  // namespace Scripts::Ball
