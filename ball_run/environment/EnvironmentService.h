#pragma once

#include "ball_run/environment/EnvironmentConfig.h"
#include "ball_run/environment/IEnvironmentService.h"
#include "frame/stages/IStagesService.h"

namespace Scripts::Environment {

class EnvironmentService final : public IEnvironmentService {
public:
    // Directions whose x and y are both closer to 0 than this snap to the bottom of the tube.
    static constexpr float SnapThreshold = 0.1f;

    float Size() const override { return _config ? _config->size : 0.0f; }
    Engine::Vector3 GetPositionOnEnvironment(const Engine::Vector3& direction) const override;
    Engine::Quaternion GetRotationOnEnvironment(const Engine::Vector3& direction) const override;

    void Construct(EnvironmentConfig& config, Stages::IStagesService& stagesService);
    // On every stage spawn: the tube takes the theme's material.
    void ResetMaterial(int id, const Stages::StageConfig& stage);

    EnvironmentView* view() const { return _view; }

private:
    EnvironmentConfig* _config = nullptr;
    EnvironmentView* _view = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Environment
