#pragma once

#include <array>

#include "platform/reflect/EnumInfo.h"

namespace Engine {

// How a looping tween starts its next cycle: again from the start, or back the way it came.
enum class LoopType { Restart, Yoyo };

template <>
struct EnumInfo<LoopType> {
    static std::span<const EnumValue> Values() {
        static constexpr std::array<EnumValue, 2> values{{{0, "Restart"}, {1, "Yoyo"}}};
        return values;
    }
};

}  // namespace Engine
