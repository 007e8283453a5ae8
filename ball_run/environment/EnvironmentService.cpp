/*
 * Places the tube in the world and answers where, and at what angle, an object stands on its wall.
 * Construct sizes the view once from the config, and each stage spawn swaps its material. Both
 * wall queries share SnappedY, so position and rotation agree on directions near the axis.
 */
#include "ball_run/environment/EnvironmentService.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace Scripts::Environment {

namespace {

// Directions near the axis point nowhere in particular: they are taken as the bottom of the tube.
float SnappedY(const Engine::Vector3& direction) {
    const bool nearAxis = std::fabs(direction.x) < EnvironmentService::SnapThreshold &&
                          std::fabs(direction.y) < EnvironmentService::SnapThreshold;
    return nearAxis ? -1.0f : direction.y;
}

}  // namespace

void EnvironmentService::Construct(EnvironmentConfig& config, Stages::IStagesService& stagesService) {
    _config = &config;
    _view = config.prefab.Instantiate();
    if (_view) {
        Engine::Transform& t = _view->transformCached ? *_view->transformCached : _view->transform();
        // Length 1000 and lengthPosition 0.98 put the centre at z = 490, so the tube spans z from
        // -10 to 990.
        t.SetPosition({0.0f, 0.0f, config.lengthPosition * config.length * 0.5f});
        t.SetLocalScale({config.size, config.size, config.length});
    }
    _connections.Add(stagesService.OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& stage) { ResetMaterial(id, stage); });
}

void EnvironmentService::ResetMaterial(int, const Stages::StageConfig& stage) {
    if (_view && _view->rendererCached && stage.theme)
        _view->rendererCached->SetSharedMaterial(stage.theme->environmentMaterial);
}

Engine::Vector3 EnvironmentService::GetPositionOnEnvironment(const Engine::Vector3& direction) const {
    const float r = Size() * 0.5f;
    // With radius 7.5, direction (0, -0.5, 0) gives length 3.75 and is pushed out to (0, -7.5, 0).
    const Engine::Vector3 v{direction.x * r, SnappedY(direction) * r, direction.z * r};
    if (v.SqrMagnitude() >= r * r)
        return v;
    // Shorter than the radius: pushed out onto the wall (Normalized gives 0 for a vanishing vector).
    return v.Normalized() * r;
}

Engine::Quaternion EnvironmentService::GetRotationOnEnvironment(const Engine::Vector3& direction) const {
    // The added 90 makes the bottom upright: (0, -1) gives -90 + 90 = 0, and (1, 0) gives 90.
    const float angle = std::atan2(SnappedY(direction), direction.x) * Engine::Mathf::Rad2Deg + 90.0f;
    return Engine::Quaternion::Euler(0.0f, 0.0f, angle);
}

}  // namespace Scripts::Environment
