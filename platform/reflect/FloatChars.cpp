#include "platform/reflect/FloatChars.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace Engine {

#if defined(__cpp_lib_to_chars)

std::string FloatChars(float value, bool fixed) {
    if (!std::isfinite(value))
        return {};
    char buffer[64];
    const auto result = fixed ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                              : std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc())
        return {};
    return std::string(buffer, result.ptr);
}

bool FloatFromChars(std::string_view text, float& out) {
    float parsed = 0.0f;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    out = parsed;
    return true;
}

#else

std::string FloatChars(float value, bool fixed) {
    if (!std::isfinite(value))
        return {};
    // The fewest digits after the point (fixed) or significant digits that read back exactly; a
    // float never needs more than 9 significant ones, fixed text at most 45 decimals.
    char buffer[96];
    const int most = fixed ? 45 : 9;
    for (int digits = fixed ? 0 : 1; digits <= most; ++digits) {
        std::snprintf(buffer, sizeof buffer, fixed ? "%.*f" : "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value)
            break;
    }
    return buffer;
}

bool FloatFromChars(std::string_view text, float& out) {
    // from_chars takes no sign but '-', no leading space and no hex; strtof would take all three.
    if (text.empty() || text.front() == '+' || text.front() == ' ' ||
        text.find_first_of("xXpP") != std::string_view::npos)
        return false;
    const std::string copy(text);
    char* end = nullptr;
    const float parsed = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size())
        return false;
    out = parsed;
    return true;
}

#endif

}  // namespace Engine
