/*
 * Recognises CPU renderers by searching the GL_RENDERER text for known driver names, in any letter
 * case and at any position, so version details around a name do not matter.
 */
#include "platform/window/SoftwareRasteriser.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative char values.
bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

}  // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    // Names as the drivers report them; "SWR" is OpenSWR's "SWR (LLVM 10, 8 bits)".
    static constexpr std::string_view kSoftwareNames[] = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "gdi generic", "swr ("};
    // The bracket in "swr (" ties that entry to OpenSWR's form.
    return std::any_of(std::begin(kSoftwareNames), std::end(kSoftwareNames),
                       [&](std::string_view name) { return ContainsIgnoringCase(glRenderer, name); });
}

}  // namespace Engine
