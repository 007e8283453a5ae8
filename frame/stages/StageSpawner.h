#pragma once

#include "platform/scene/Component.h"

namespace Scripts::Stages {

class IStagesService;

// Spawns the current stage on its first frame, a frame after composition, when everyone has subscribed.
class StageSpawner final : public Engine::Component {
public:
    void Initialize(IStagesService& stagesService) { _stagesService = &stagesService; }

protected:
    void Start() override;

private:
    IStagesService* _stagesService = nullptr;
};

}  // namespace Scripts::Stages
