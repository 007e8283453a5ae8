#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Scripts::Environment {

// The tube the game is played in, and where things stand on its wall.
class IEnvironmentService {
public:
    virtual ~IEnvironmentService() = default;
    // Diameter of the tube in world units.
    virtual float Size() const = 0;
    // Point on the wall in the given direction from the tube's axis (see the snap near the axis).
    virtual Engine::Vector3 GetPositionOnEnvironment(const Engine::Vector3& direction) const = 0;
    // Rotation about z that stands an object upright on that point, its up axis towards the axis.
    virtual Engine::Quaternion GetRotationOnEnvironment(const Engine::Vector3& direction) const = 0;
};

}  // namespace Scripts::Environment
