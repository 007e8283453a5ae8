#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi * 0.5f;
// Period of the In/Out elastic wobble, in normalized time (Penner's default).
constexpr float kElasticPeriod = 0.3f;
// The InOut elastic stretches its period by half again so each half wobbles as much as a single ease.
constexpr float kInOutElasticPeriod = kElasticPeriod * 1.5f;
// Back's overshoot is scaled by this for InOut, so each half overshoots as far as a single Back ease.
constexpr float kInOutBackScale = 1.525f;
// Out bounce: a parabola of this steepness, split at these fractions of the whole (Penner's constants).
constexpr float kBounceSteepness = 7.5625f;
constexpr float kBounceDivisor = 2.75f;

float OutBounce(float t) {
    if (t < 1.0f / kBounceDivisor)
        return kBounceSteepness * t * t;
    if (t < 2.0f / kBounceDivisor) {
        t -= 1.5f / kBounceDivisor;
        return kBounceSteepness * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceDivisor) {
        t -= 2.25f / kBounceDivisor;
        return kBounceSteepness * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceDivisor;
    return kBounceSteepness * t * t + 0.984375f;
}

// Decaying sine with amplitude 1 (so the phase shift is a quarter period).
float ElasticWave(float u, float period) {
    const float shift = period * 0.25f;
    return std::sin((u - shift) * 2.0f * kPi / period);
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f)
                return 2.0f * t * t;
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * 0.5f;
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f)
                return 4.0f * t * t * t;
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * u * 0.5f;
        }
        case Ease::InBack:
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s = overshoot * kInOutBackScale;
            const float u = 2.0f * t;
            if (u < 1.0f)
                return u * u * ((s + 1.0f) * u - s) * 0.5f;
            const float v = u - 2.0f;
            return (v * v * ((s + 1.0f) * v + s) + 2.0f) * 0.5f;
        }
        case Ease::InElastic: {
            if (t <= 0.0f || t >= 1.0f)
                return t;
            const float u = t - 1.0f;
            return -std::exp2(10.0f * u) * ElasticWave(u, kElasticPeriod);
        }
        case Ease::OutElastic: {
            if (t <= 0.0f || t >= 1.0f)
                return t;
            return std::exp2(-10.0f * t) * ElasticWave(t, kElasticPeriod) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t <= 0.0f || t >= 1.0f)
                return t;
            const float u = 2.0f * t - 1.0f;
            if (u < 0.0f)
                return -0.5f * std::exp2(10.0f * u) * ElasticWave(u, kInOutElasticPeriod);
            return 0.5f * std::exp2(-10.0f * u) * ElasticWave(u, kInOutElasticPeriod) + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    return t;
}

}  // namespace Engine::Easing
