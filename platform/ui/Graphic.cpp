/*
 * Computes the drawn colour on each call; group alpha scales opacity only.
 */
#include "platform/ui/Graphic.h"

namespace Engine {

Color Graphic::FinalColor() const {
    Color c = color * _tint;
    c.a *= node().alpha;
    return c;
}

}  // namespace Engine
