#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Light;
}
namespace Scripts::Stages {
class IStagesService;
class StageConfig;
}  // namespace Scripts::Stages

namespace Scripts::Themes {

// Gives the light on its own object the current stage theme's background colour as its fog colour,
// so the far end of the tube fades into the background instead of into a fixed sky: the stage
// current when the view is created, then every spawned stage.
class ThemedFogView final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(Stages::IStagesService& stagesService) { _stagesService = &stagesService; }

    void SetFogColor(int id, const Stages::StageConfig& stage);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Light* _light = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Themes
