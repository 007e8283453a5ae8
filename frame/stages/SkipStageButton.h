#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Scripts::Stages {

class IStagesService;

// Offers to skip a stage the player has just lost twice in a row; any win hides it again.
class SkipStageButton final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(IStagesService& stagesService) { _stagesService = &stagesService; }

    void RefreshButtonState(int stageId, bool success);
    void OnButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IStagesService* _stagesService = nullptr;
    Engine::Button* _button = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    int _lastFailedStageId = 0;
    Engine::Connections _connections;
};

}  // namespace Scripts::Stages
