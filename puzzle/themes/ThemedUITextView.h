#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Text;
}
namespace Scripts::Stages {
class IStagesService;
class StageConfig;
}  // namespace Scripts::Stages

namespace Scripts::Themes {

// Tints a UI text with the current stage theme's UI colour, now and at every spawn.
class ThemedUITextView final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(Stages::IStagesService& stagesService) { _stagesService = &stagesService; }

    void SetTextColor(int id, const Stages::StageConfig& stage);

protected:
    void Awake() override;

private:
    Engine::Text* _textMesh = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Themes
