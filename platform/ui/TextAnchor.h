#pragma once

#include <array>
#include <span>

#include "platform/reflect/EnumInfo.h"

namespace Engine {

// Where content sits inside a rectangle: text in its label, children in a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

template <>
struct EnumInfo<TextAnchor> {
    static std::span<const EnumValue> Values() {
        static constexpr std::array<EnumValue, 9> values{{
            {0, "UpperLeft"},
            {1, "UpperCenter"},
            {2, "UpperRight"},
            {3, "MiddleLeft"},
            {4, "MiddleCenter"},
            {5, "MiddleRight"},
            {6, "LowerLeft"},
            {7, "LowerCenter"},
            {8, "LowerRight"},
        }};
        return values;
    }
};

// Horizontal share of the free space left of the content: 0 left, 0.5 centre, 1 right.
constexpr float AnchorX(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// Vertical share of the free space below the content: 1 upper, 0.5 middle, 0 lower.
constexpr float AnchorY(TextAnchor a) {
    return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace Engine
