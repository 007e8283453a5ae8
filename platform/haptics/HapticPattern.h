#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Engine {

// The haptic patterns the game asks for; the numbers are those stored in config assets.
enum class HapticPattern : int {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
};

// Every pattern's name, indexed by its number: for config text and the trace.
inline constexpr std::array<std::string_view, 8> kHapticPatternNames = {
    "Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact", "HeavyImpact", "None",
};

// The pattern's name; "" for a number outside the enumeration.
std::string_view HapticPatternName(HapticPattern pattern);
// The pattern of that exact (case-sensitive) name, if any.
std::optional<HapticPattern> HapticPatternFromName(std::string_view name);

}  // namespace Engine
