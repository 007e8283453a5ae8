/*
 * Angle factors and scalar interpolation: past the end, Lerp(2, 6, 1.5) stops at 6 while
 * LerpUnclamped goes on to 8.
 */
#pragma once

#include <algorithm>

namespace Engine::Mathf {

inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Deg2Rad = 0.0174532924f;

constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace Engine::Mathf
