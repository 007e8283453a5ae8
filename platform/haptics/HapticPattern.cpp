/*
 * Converts haptic patterns to and from names through one table, where a name's position is its
 * pattern's number, so table and enumeration must keep the same order.
 */
#include "platform/haptics/HapticPattern.h"

namespace Engine {

std::string_view HapticPatternName(HapticPattern pattern) {
    const auto index = static_cast<int>(pattern);
    // An enum can hold a number outside its named values, so it is checked before indexing.
    if (index < 0 || index >= static_cast<int>(kHapticPatternNames.size()))
        return {};
    return kHapticPatternNames[static_cast<std::size_t>(index)];
}

std::optional<HapticPattern> HapticPatternFromName(std::string_view name) {
    for (std::size_t i = 0; i < kHapticPatternNames.size(); ++i) {
        if (kHapticPatternNames[i] == name)
            return static_cast<HapticPattern>(i);
    }
    return std::nullopt;
}

}  // namespace Engine
