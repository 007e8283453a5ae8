/*
 * Keeps one shake at a time as a strength, a duration and the time left. Shake() sets all three,
 * and each LateUpdate() counts the time down and places the object at its rest position, taken in
 * Awake(), plus Offset().
 */
#include "feedback/camerashake/CameraShakeView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"

namespace Scripts::CameraShake {

void CameraShakeView::Awake() {
    _rest = transform().localPosition();
}

void CameraShakeView::Shake(float strength, float duration) {
    if (duration <= 0.0f)
        return;
    // What the running shake has left: 0.35 over 0.4 s with 0.3 s to go counts as 0.2625, so a new
    // 0.12 is dropped; with 0.1 s to go it counts as 0.0875 and gives way.
    const float current = IsShaking() ? _strength * _remaining / _duration : 0.0f;
    if (current > strength)
        return;
    _strength = strength;
    _duration = duration;
    _remaining = duration;
}

Engine::Vector3 CameraShakeView::Offset() const {
    if (!IsShaking())
        return Engine::Vector3::Zero();
    const float t = _duration - _remaining;
    const float a = _strength * _remaining / _duration;
    const float w = 2.0f * std::numbers::pi_v<float> * frequency;
    // Two swings at unrelated rates, so the camera does not just bob along one line.
    return {a * std::sin(w * t), a * 0.8f * std::sin(w * 1.37f * t + 1.0f), 0.0f};
}

void CameraShakeView::LateUpdate() {
    if (!IsShaking())
        return;
    // Stopping at exactly 0 makes Offset() zero, so the last write puts the object back at rest.
    _remaining = std::max(0.0f, _remaining - Engine::Time::deltaTime());
    transform().SetLocalPosition(_rest + Offset());
}

}  // namespace Scripts::CameraShake
