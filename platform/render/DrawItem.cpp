/*
 * Composes an item's model matrix directly from its parts, without multiplying three matrices.
 */
#include "platform/render/DrawItem.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

glm::mat4 DrawItem::Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::quat q = glm::normalize(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    glm::mat4 m = glm::mat4_cast(q);
    // Scaling the rotation's columns equals rotation times scale, so scale acts along local axes.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position.x, position.y, position.z, 1.0f);
    return m;
}

}  // namespace Engine
