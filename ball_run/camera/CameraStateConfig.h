#pragma once

#include <string>

#include "platform/assets/Asset.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Scripts::Camera {

// One framing of the camera rig, each property with its own blend rate (per second).
class CameraStateConfig final : public Engine::Asset {
public:
    std::string stateId;
    Engine::Vector3 movementOffset;
    float movementChangeSpeed = 0.0f;
    float distance = 0.0f;
    float distanceChangeSpeed = 0.0f;
    Engine::Vector3 rotation;  // Euler angles, degrees
    float rotationChangeSpeed = 0.0f;
    Engine::Vector2 clipping{0.3f, 1000.0f};  // x: near clip plane, y: far clip plane
    float clippingChangeSpeed = 0.0f;
    float fieldOfView = 60.0f;  // degrees
    float fieldOfViewChangeSpeed = 0.0f;

    template <class V>
    void Describe(V& v) {
        v.Field("stateId", stateId);
        v.Field("movementOffset", movementOffset);
        v.Field("movementChangeSpeed", movementChangeSpeed);
        v.Field("distance", distance);
        v.Field("distanceChangeSpeed", distanceChangeSpeed);
        v.Field("rotation", rotation);
        v.Field("rotationChangeSpeed", rotationChangeSpeed);
        v.Field("clipping", clipping);
        v.Field("clippingChangeSpeed", clippingChangeSpeed);
        v.Field("fieldOfView", fieldOfView);
        v.Field("fieldOfViewChangeSpeed", fieldOfViewChangeSpeed);
    }
};

}  // namespace Scripts::Camera
