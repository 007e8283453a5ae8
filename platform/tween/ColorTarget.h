#pragma once

#include "platform/math/Color.h"

namespace Engine {

// Something whose colour a tween can drive: UI images, text labels, materials.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    // Current colour, alpha included.
    virtual Color GetColor() const = 0;
    // Sets the colour, alpha included.
    virtual void SetColor(const Color& color) = 0;
};

}  // namespace Engine
