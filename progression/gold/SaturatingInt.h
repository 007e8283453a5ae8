#pragma once

#include <cstdint>
#include <limits>

namespace Scripts::Gold {

// Gold sums and prices are 32-bit ints; a sum that would leave the range stops at its end instead
// of wrapping (signed overflow is undefined behaviour).
inline int SaturateToInt(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : (value > hi ? hi : value));
}

inline int SaturatingAdd(int a, int b) {
    return SaturateToInt(static_cast<std::int64_t>(a) + b);
}

inline int SaturatingSub(int a, int b) {
    return SaturateToInt(static_cast<std::int64_t>(a) - b);
}

}  // namespace Scripts::Gold
