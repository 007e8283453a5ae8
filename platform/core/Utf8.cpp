#include "platform/core/Utf8.h"

namespace Engine {

std::size_t Utf8::FindMalformed(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        // U+FFFD read from a single byte is a malformed byte; the real U+FFFD is three bytes long.
        if (Decode(s, i) == kReplacement && i == at + 1)
            return at;
    }
    return std::string_view::npos;
}

char32_t Utf8::Decode(std::string_view s, std::size_t& i) {
    const auto c0 = static_cast<unsigned char>(s[i]);
    if (c0 < 0x80u) {
        ++i;
        return c0;
    }
    // The lead byte gives the length and the smallest code point that length may carry: a longer
    // spelling of a smaller one (an overlong form, such as C0 8A for a line break) is malformed.
    int length = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    if ((c0 & 0xE0u) == 0xC0u) {
        length = 2;
        cp = c0 & 0x1Fu;
        smallest = 0x80;
    } else if ((c0 & 0xF0u) == 0xE0u) {
        length = 3;
        cp = c0 & 0x0Fu;
        smallest = 0x800;
    } else if ((c0 & 0xF8u) == 0xF0u) {
        length = 4;
        cp = c0 & 0x07u;
        smallest = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + static_cast<std::size_t>(length) > s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        const auto ck = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if (!IsContinuation(ck)) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (ck & 0x3Fu);
    }
    // Surrogate halves and values beyond U+10FFFF are no code points.
    if (cp < smallest || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++i;
        return kReplacement;
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

std::size_t Utf8::CodePointCount(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        Decode(s, i);
        ++n;
    }
    return n;
}

bool Utf8::PopBack(std::string& s) {
    if (s.empty())
        return false;
    // Step back over continuation bytes to a lead byte; the code point goes whole only when that
    // lead byte announces exactly the bytes found, otherwise just the last (malformed) byte goes.
    std::size_t start = s.size() - 1;
    while (start > 0 && s.size() - start < 4 && IsContinuation(static_cast<unsigned char>(s[start])))
        --start;
    std::size_t i = start;
    Decode(s, i);
    s.erase(i == s.size() ? start : s.size() - 1);
    return true;
}

void Utf8::AppendPrintable(std::string& out, std::string_view s) {
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20u || c == 0x7Fu)
            continue;
        out.push_back(ch);
    }
}

}  // namespace Engine
