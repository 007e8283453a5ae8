#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Scripts::Stages {
class IStagesService;
class StageConfig;
}  // namespace Scripts::Stages

namespace Scripts::UI {

class Window;

// The HUD while a stage is played: opens when play begins, closes when the stage ends.
class GameplayWindow final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(Stages::IStagesService& stagesService);

    void OnStageFinished(int stageId, bool success);
    void OnGameStarted(int stageId);

protected:
    void Awake() override;

private:
    Stages::IStagesService* _stagesService = nullptr;
    Window* _targetWindow = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
