/*
 * Switches the ball between its living and dead looks, so one instance serves every stage. Die
 * hides the sphere and shadow but leaves the root active, and ResetValues undoes that at the next
 * stage spawn.
 */
#include "ball_run/ball/BallView.h"

#include "ball_run/extensions/TrailRendererExtensions.h"

namespace Scripts::Ball {

void BallView::Awake() {
    // A reference set in data is kept; the fallback matters because BallService uses
    // transformCached without testing it.
    if (!transformCached)
        transformCached = &transform();
    if (!gameObjectCached)
        gameObjectCached = &gameObject();
    // BallService's spin adds up frame by frame, so ResetValues needs this rotation to undo it.
    if (sphereTransform)
        _startLocalRotation = sphereTransform->localRotation();
}

void BallView::ResetValues(Engine::Material* material) {
    // The material is null for a stage without a theme, and is handed on as it is.
    if (sphereRenderer)
        sphereRenderer->SetSharedMaterial(material);
    if (sphereTransform)
        sphereTransform->SetLocalRotation(_startLocalRotation);
    if (sphereObject)
        sphereObject->SetActive(true);
    if (shadowObject)
        shadowObject->SetActive(true);
    if (deathEffect)
        deathEffect->Stop(true);
    for (Engine::TrailRenderer* trail : {trailCached, trailOutline})
        if (trail)
            trail->emitting = true;
    StopTrail(false);
}

void BallView::Die() {
    if (sphereObject)
        sphereObject->SetActive(false);
    if (shadowObject)
        shadowObject->SetActive(false);
    // Done before Play, so the effect starts in the stage's ball material.
    SetMaterial();
    if (deathEffect)
        deathEffect->Play(true);
    // The hidden root rolls on until the stage ends: it leaves no trail and no sparks behind.
    for (Engine::ParticleSystem* effect : trailEffects)
        if (effect)
            effect->Stop(true);
    for (Engine::TrailRenderer* trail : {trailCached, trailOutline})
        if (trail)
            trail->emitting = false;
}

void BallView::StopTrail(bool stop) {
    for (Engine::ParticleSystem* effect : trailEffects) {
        if (!effect)
            continue;
        if (stop)
            effect->Stop(true);
        else
            effect->Play(true);
    }
    // ResetDirection moves the ball back to the start after this call, while the clearing still
    // runs.
    if (trailCached)
        Extensions::TrailRendererExtensions::Reset(*trailCached, *this);
    if (trailOutline)
        Extensions::TrailRendererExtensions::Reset(*trailOutline, *this);
}

void BallView::SetMaterial() {
    if (deathEffect && sphereRenderer)
        deathEffect->SetSharedMaterial(sphereRenderer->sharedMaterial());
}

}  // namespace Scripts::Ball
