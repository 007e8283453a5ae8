#pragma once

#include <string_view>

#include "platform/math/Vector2.h"

namespace Engine {

// Measures laid-out text; the renderer's font provides the real one, tests and headless runs use
// ApproxTextMeasurer.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // Size in pixels of utf8 at fontSize px, wrapped at wrapWidth px (wrapWidth <= 0: no wrapping).
    virtual Vector2 Measure(std::string_view utf8, float fontSize, float wrapWidth) const = 0;
};

}  // namespace Engine
