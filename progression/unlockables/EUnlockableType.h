#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/reflect/EnumInfo.h"

namespace Scripts::Unlockables {

// The groups of shop items; every group has its own unlock order, price count and selection.
enum class EUnlockableType : int { None = 0 };

// Every defined type, in value order.
inline constexpr std::array<EUnlockableType, 1> kAllUnlockableTypes{EUnlockableType::None};

// The type's value name ("None"), as data writes it.
std::string UnlockableTypeName(EUnlockableType type);

}  // namespace Scripts::Unlockables

template <>
struct Engine::EnumInfo<Scripts::Unlockables::EUnlockableType> {
    static std::span<const EnumValue> Values() {
        static constexpr std::array<EnumValue, 1> values{{{0, "None"}}};
        return values;
    }
};
