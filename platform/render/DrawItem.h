#pragma once

#include <glm/mat4x4.hpp>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Engine {

class Mesh;
class Material;

// One mesh drawn once with a material. Items sharing mesh and material are drawn together in one
// instanced call.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    // Local to world.
    glm::mat4 model{1.0f};
    // Multiplied with the material's colour for this item only.
    Color tint = Color::White();

    // Model matrix of a translation, rotation and scale (scale first, translation last).
    static glm::mat4 Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
};

}  // namespace Engine
