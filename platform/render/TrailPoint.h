#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Engine {

// One point of a trail ribbon.
struct TrailPoint {
    Vector3 position;
    // Full width of the ribbon here, world units.
    float width = 0.1f;
    Color color = Color::White();
};

}  // namespace Engine
