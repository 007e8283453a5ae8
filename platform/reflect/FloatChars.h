#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Float to and from text without the locale, as std::to_chars and std::from_chars do. The web
// build's C++ library has no floating-point charconv, so there the C library stands in, still
// giving text that reads back as the same float.

// The shortest text that reads back as value; fixed: plain digits (no exponent). Empty when value
// is not finite.
std::string FloatChars(float value, bool fixed);
// Reads the whole of text as a float (decimal, optional exponent); false when any of it is left over.
bool FloatFromChars(std::string_view text, float& out);

}  // namespace Engine
