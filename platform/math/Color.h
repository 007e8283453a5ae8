/*
 * A constexpr RGBA value whose arithmetic works channel by channel, alpha included. Nothing clamps
 * the results, so sums and differences can leave 0..1; Lerp needs the negative differences. A
 * default colour is opaque white, which leaves another colour unchanged when multiplied.
 */
#pragma once

namespace Engine {

// Linear RGBA colour, each channel in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Component-wise product, alpha included.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades alpha too: White() * 0.5f has alpha 0.5.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // t is not clamped, so values outside 0..1 extrapolate.
    static constexpr Color Lerp(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
};

}  // namespace Engine
