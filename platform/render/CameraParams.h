#pragma once

#include <glm/mat4x4.hpp>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Engine {

// A perspective camera in the game's left-handed world (+x right, +y up, +z forward). With the
// identity rotation it looks along +z with +y up. Pure maths: usable without a GL context.
struct CameraParams {
    Vector3 position;
    Quaternion rotation;
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    // Clip planes in world units from the camera.
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    // Colour the frame is cleared to.
    Color background{0.19f, 0.30f, 0.47f, 1.0f};

    // World to camera space; camera space is left-handed too, looking along +z.
    glm::mat4 ViewMatrix() const;
    // Camera space to GL clip space for a viewport of width / height = aspect.
    glm::mat4 ProjectionMatrix(float aspect) const;

    // x, y: where the point lands in the viewport, 0..1 from the bottom-left corner; z: its
    // distance in front of the camera along the view direction (negative behind it).
    Vector3 WorldToViewportPoint(const Vector3& world, float aspect) const;
    // The inverse for a viewport point: the world point at distance z in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport, float aspect) const;
};

}  // namespace Engine
