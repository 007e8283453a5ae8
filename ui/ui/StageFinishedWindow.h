#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Scripts::Stages {
class IStagesService;
class StageConfig;
}  // namespace Scripts::Stages

namespace Scripts::UI {

class Window;

// The result screen: opens when a stage ends, won or lost, and closes at the next spawn. Its stars
// and sunburst show on a win only. On a loss the reason label stands where the stars would; when
// it has nothing to say (the ball hit a platform), the grey stars of a stage not won stand there.
class StageFinishedWindow final : public Engine::Component {
public:
    Engine::GameObject* stars = nullptr;
    Engine::GameObject* sunburst = nullptr;
    Engine::GameObject* lostStars = nullptr;
    Engine::Text* failReason = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("stars", stars);
        v.Field("sunburst", sunburst);
        v.Field("lostStars", lostStars);
        v.Field("failReason", failReason);
    }
    void Construct(Stages::IStagesService& stagesService);

    void OnStageFinished(int stageId, bool success);
    void OnNextStageRequested(int stageId, const Stages::StageConfig& stageConfig);

protected:
    // The reason label is filled by its own view on the same stage end, in either order.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Stages::IStagesService* _stagesService = nullptr;
    Window* _targetWindow = nullptr;
    bool _lost = false;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
