#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Graphic;
}
namespace Scripts::Stages {
class IStagesService;
class StageConfig;
}  // namespace Scripts::Stages

namespace Scripts::Themes {

// Tints a UI graphic on its own object (an image or a text label) with the current stage theme's UI
// colour: the stage current when the view is created, then every spawned stage.
class ThemedGraphicView : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(Stages::IStagesService& stagesService) { _stagesService = &stagesService; }

    void SetTextColor(int id, const Stages::StageConfig& stage);

protected:
    void Awake() override;
    void OnDestroy() override;
    // The graphic to tint, found on the view's own object.
    virtual Engine::Graphic* FindGraphic() = 0;

private:
    Engine::Graphic* _graphic = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Themes
