#pragma once

namespace Engine {

// A rectangle in screen pixels; (x, y) is its bottom-left corner, y grows upwards.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool Contains(float px, float py) const {
        return px >= x && py >= y && px <= x + width && py <= y + height;
    }
    constexpr bool operator==(const ScreenRect&) const = default;
};

}  // namespace Engine
