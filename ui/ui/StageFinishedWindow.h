#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Scripts::Stages {
class IStagesService;
class StageConfig;
}  // namespace Scripts::Stages

namespace Scripts::UI {

class Window;

// The result screen: opens when a stage ends, won or lost, and closes at the next spawn. Its stars
// and sunburst show on a win only.
class StageFinishedWindow final : public Engine::Component {
public:
    Engine::GameObject* stars = nullptr;
    Engine::GameObject* sunburst = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("stars", stars);
        v.Field("sunburst", sunburst);
    }
    void Construct(Stages::IStagesService& stagesService);

    void OnStageFinished(int stageId, bool success);
    void OnNextStageRequested(int stageId, const Stages::StageConfig& stageConfig);

protected:
    void OnDestroy() override;

private:
    Stages::IStagesService* _stagesService = nullptr;
    Window* _targetWindow = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
