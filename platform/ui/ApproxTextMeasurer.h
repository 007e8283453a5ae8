#pragma once

#include "platform/ui/ITextMeasurer.h"

namespace Engine {

// Font-free estimate: every code point is 0.55 em wide and a line is 1.2 em tall; wrapping breaks
// at spaces (or inside a word longer than a line), explicit '\n' starts a new line.
class ApproxTextMeasurer final : public ITextMeasurer {
public:
    static constexpr float kAdvance = 0.55f;    // glyph advance, in font sizes
    static constexpr float kLineHeight = 1.2f;  // line pitch, in font sizes

    Vector2 Measure(std::string_view utf8, float fontSize, float wrapWidth) const override;
};

}  // namespace Engine
