/*
 * Defines the easing names and the table that ties each to its number and text for reflection. The
 * numbers are the enumerators' positions, so a new ease has to go into both lists at the same
 * place.
 */
#pragma once

#include <array>

#include "platform/reflect/EnumInfo.h"

namespace Engine {

// Named easing curves. Unset means "the project-wide default" (set in data).
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

template <>
struct EnumInfo<Ease> {
    static std::span<const EnumValue> Values() {
        // Static, so the returned span stays valid after the call; the array size has to grow with
        // the enum.
        static constexpr std::array<EnumValue, 20> values{{
            {0, "Unset"},         {1, "Linear"},     {2, "InSine"},      {3, "OutSine"},
            {4, "InOutSine"},     {5, "InQuad"},     {6, "OutQuad"},     {7, "InOutQuad"},
            {8, "InCubic"},       {9, "OutCubic"},   {10, "InOutCubic"}, {11, "InBack"},
            {12, "OutBack"},      {13, "InOutBack"}, {14, "InElastic"},  {15, "OutElastic"},
            {16, "InOutElastic"}, {17, "InBounce"},  {18, "OutBounce"},  {19, "InOutBounce"},
        }};
        return values;
    }
};

}  // namespace Engine
