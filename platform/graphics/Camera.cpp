/*
 * Projects world points to the screen and finds the current world's camera; the pixel version
 * scales the viewport result, so both share one projection.
 */
#include "platform/graphics/Camera.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace Engine {

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    // Into camera space (left-handed, looking along +z), then a perspective divide.
    const Transform& t = transform();
    const Vector3 local = t.rotation().Inverse() * (world - t.position());
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    // Half the vertical angle, in radians. At 60 degrees this is about 0.577, so a point 10 ahead
    // and 5.77 up lands on the top edge, y = 1.
    const float tanHalf = std::tan(fieldOfView * 0.5f * 0.017453292f);
    // A point level with the camera has no projection; the centre is returned instead of dividing
    // by almost zero.
    if (std::abs(local.z) < 1e-6f)
        return {0.5f, 0.5f, local.z};
    const float ndcX = local.x / (local.z * tanHalf * aspect);
    const float ndcY = local.y / (local.z * tanHalf);
    return {0.5f + 0.5f * ndcX, 0.5f + 0.5f * ndcY, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Camera* Camera::main() {
    World* world = World::Current();
    if (!world)
        return nullptr;
    Camera* found = nullptr;
    world->ForEachComponent<Camera>([&](Camera& c) {
        if (!found)
            found = &c;
    });
    return found;
}

}  // namespace Engine
