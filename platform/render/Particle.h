#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Engine {

// A soft round billboard facing the camera, drawn unlit and blended.
struct Particle {
    Vector3 position;
    // Diameter in world units.
    float size = 0.1f;
    Color color = Color::White();
};

}  // namespace Engine
