/*
 * Builds a camera's view and projection matrices and converts points between world and viewport.
 * WorldToViewportPoint runs a point through both matrices, while ViewportToWorldPoint undoes the
 * projection by trigonometry and inverts only the view matrix.
 */
#include "platform/render/CameraParams.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

glm::mat4 CameraParams::ViewMatrix() const {
    // glm's quaternion constructor takes w first. Normalizing keeps scale out of the rotation
    // matrix.
    const glm::quat q = glm::normalize(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    const glm::mat4 world =
        glm::translate(glm::mat4(1.0f), glm::vec3(position.x, position.y, position.z)) * glm::mat4_cast(q);
    return glm::inverse(world);
}

glm::mat4 CameraParams::ProjectionMatrix(float aspect) const {
    // Left-handed, depth -1..1: camera-space +z maps into the screen, as GL's clip space expects.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect > 0.0f ? aspect : 1.0f, nearClip, farClip);
}

Vector3 CameraParams::WorldToViewportPoint(const Vector3& world, float aspect) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world.x, world.y, world.z, 1.0f);
    const glm::vec4 clip = ProjectionMatrix(aspect) * view;
    // Here clip.w equals the camera-space depth, so a point in the camera's own plane cannot be
    // divided and gets the viewport centre.
    if (clip.w == 0.0f)
        return {0.5f, 0.5f, 0.0f};
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, view.z};
}

Vector3 CameraParams::ViewportToWorldPoint(const Vector3& viewport, float aspect) const {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float a = aspect > 0.0f ? aspect : 1.0f;
    // At 60 degrees tanHalf is about 0.577, so viewport y = 1 at depth 10 lies about 5.77 units
    // above the axis.
    const glm::vec4 view{(viewport.x * 2.0f - 1.0f) * tanHalf * a * viewport.z,
                         (viewport.y * 2.0f - 1.0f) * tanHalf * viewport.z, viewport.z, 1.0f};
    const glm::vec4 world = glm::inverse(ViewMatrix()) * view;
    return {world.x, world.y, world.z};
}

}  // namespace Engine
