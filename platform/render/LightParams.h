#pragma once

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Engine {

// The scene's lighting: one directional light, an ambient colour and linear distance fog.
struct LightParams {
    // The light shines along rotation * +z (a light turned 90 degrees about x shines straight down).
    Quaternion rotation = Quaternion::Euler(50.0f, -30.0f, 0.0f);
    Color color = Color::White();
    float intensity = 1.0f;
    // Added to every lit surface regardless of direction.
    Color ambient{0.35f, 0.35f, 0.40f, 1.0f};

    bool fog = false;
    Color fogColor{0.5f, 0.6f, 0.7f, 1.0f};
    // World-unit distances from the camera where fog begins and where it hides everything.
    float fogStart = 20.0f;
    float fogEnd = 120.0f;

    Vector3 Direction() const { return (rotation * Vector3::Forward()).Normalized(); }
};

}  // namespace Engine
