#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Engine {

// A perspective camera looking along its object's +z.
class Camera final : public Component {
public:
    float fieldOfView = 60.0f;   // vertical, degrees
    float nearClipPlane = 0.3f;  // world units
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    template <class V>
    void Describe(V& v) {
        v.Field("fieldOfView", fieldOfView);
        v.Field("nearClipPlane", nearClipPlane);
        v.Field("farClipPlane", farClipPlane);
        v.Field("backgroundColor", backgroundColor);
    }

    // x, y: where the point lands on the screen, 0..1 from the bottom-left; z: distance in front.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // The same in screen pixels.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The first active camera of the running world, or null.
    static Camera* main();
};

}  // namespace Engine
