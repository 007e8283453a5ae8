#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Scripts::Stages {
class IStagesService;
class StageConfig;
}  // namespace Scripts::Stages

namespace Scripts::UI {

class Window;

// The menu before a stage starts: opens at every spawn, closes when play begins.
class MainMenuWindow final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(Stages::IStagesService& stagesService);

    void OnStageStarted(int stageId);
    void OnNextStageRequested(int stageId, const Stages::StageConfig& stageConfig);

protected:
    void Awake() override;

private:
    Stages::IStagesService* _stagesService = nullptr;
    Window* _targetWindow = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
