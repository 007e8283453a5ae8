#pragma once

#include "platform/graphics/Camera.h"
#include "platform/scene/Component.h"

namespace Scripts::Camera {

// The camera rig: a root that follows, a rotating part, and the part that carries the camera back.
class CameraView final : public Engine::Component {
public:
    Engine::Transform* positionTransform = nullptr;
    Engine::Transform* rotationTransform = nullptr;
    Engine::Transform* distanceTransform = nullptr;
    Engine::Camera* cameraObject = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("positionTransform", positionTransform);
        v.Field("rotationTransform", rotationTransform);
        v.Field("distanceTransform", distanceTransform);
        v.Field("cameraObject", cameraObject);
    }
};

}  // namespace Scripts::Camera
