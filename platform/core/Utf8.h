#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The UTF-8 operations of the game's text: counting, walking and removing whole code points. The
// one decoder of text: drawing, measuring and editing all read code points through Decode, so they
// agree on malformed bytes.
struct Utf8 {
    static constexpr char32_t kReplacement = 0xFFFD;
    static constexpr bool IsContinuation(unsigned char c) { return (c & 0xC0u) == 0x80u; }

    // Decodes the code point at i (i < s.size()) and moves i past it. A byte that does not start a
    // well-formed sequence (a stray continuation byte, a cut-off or overlong sequence, a surrogate
    // half, a value beyond U+10FFFF) reads as U+FFFD and is one byte long: the bytes after it are
    // read afresh.
    static char32_t Decode(std::string_view s, std::size_t& i);
    static std::size_t CodePointCount(std::string_view s);
    // The offset of the first byte that does not start a well-formed sequence; npos when s is
    // valid UTF-8 throughout.
    static std::size_t FindMalformed(std::string_view s);
    // Removes the last code point (all of its bytes); false when s is empty.
    static bool PopBack(std::string& s);
    // Appends s without its control characters (below U+0020 and DEL): text inputs take them as keys.
    static void AppendPrintable(std::string& out, std::string_view s);
};

}  // namespace Engine
