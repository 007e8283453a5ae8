#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The few UTF-8 operations the UI needs: counting, walking and removing whole code points.
struct Utf8 {
    static constexpr bool IsContinuation(unsigned char c) { return (c & 0xC0u) == 0x80u; }

    // Decodes the code point at i and moves i past it; a malformed byte reads as U+FFFD, one byte long.
    static char32_t Decode(std::string_view s, std::size_t& i);
    static std::size_t CodePointCount(std::string_view s);
    // Removes the last code point (all of its bytes); false when s is empty.
    static bool PopBack(std::string& s);
    // Appends s without its control characters (below U+0020 and DEL): text inputs take them as keys.
    static void AppendPrintable(std::string& out, std::string_view s);
};

}  // namespace Engine
