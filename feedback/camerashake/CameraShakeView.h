#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Scripts::CameraShake {

// Shakes its own object (the camera, below the rig the camera service moves) for a moment: lightly
// when a group is cleared, harder when the ball crashes (CameraShakeService calls it). The offset
// swings around the object's rest position and dies away linearly; the object is back at rest when
// the shake ends.
class CameraShakeView final : public Engine::Component {
public:
    float clearStrength = 0.12f;  // world units, largest offset on a clear
    float clearDuration = 0.22f;  // seconds
    float crashStrength = 0.35f;  // world units, largest offset on a crash
    float crashDuration = 0.4f;   // seconds
    float frequency = 22.0f;      // swings per second

    template <class V>
    void Describe(V& v) {
        v.Field("clearStrength", clearStrength);
        v.Field("clearDuration", clearDuration);
        v.Field("crashStrength", crashStrength);
        v.Field("crashDuration", crashDuration);
        v.Field("frequency", frequency);
    }
    // Starts a shake; a weaker one never cuts a stronger one short.
    void Shake(float strength, float duration);
    // Offset of the shake now, from the rest position.
    Engine::Vector3 Offset() const;
    bool IsShaking() const { return _remaining > 0.0f; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Vector3 _rest;
    float _strength = 0.0f;
    float _duration = 0.0f;
    float _remaining = 0.0f;
};

}  // namespace Scripts::CameraShake
