#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Scripts::Stages {
class IStagesService;
class StageConfig;
}  // namespace Scripts::Stages

namespace Scripts::UI {

class Window;

// The result screen: opens when a stage ends, won or lost, and closes at the next spawn.
class StageFinishedWindow final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(Stages::IStagesService& stagesService);

    void OnStageFinished(int stageId, bool success);
    void OnNextStageRequested(int stageId, const Stages::StageConfig& stageConfig);

private:
    Stages::IStagesService* _stagesService = nullptr;
    Window* _targetWindow = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
