#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/reflect/EnumInfo.h"

namespace Scripts::Ads {

// What a rewarded video would pay; its value names travel in analytics.
enum class RewardedVideoType : int {
    None = 0,
    MultiplyGold = 1,
};

// The value name ("None", "MultiplyGold"); the number as text for a value outside the enumeration.
std::string RewardedVideoTypeName(RewardedVideoType type);

}  // namespace Scripts::Ads

template <>
struct Engine::EnumInfo<Scripts::Ads::RewardedVideoType> {
    static std::span<const EnumValue> Values() {
        static constexpr std::array<EnumValue, 2> values{{{0, "None"}, {1, "MultiplyGold"}}};
        return values;
    }
};
