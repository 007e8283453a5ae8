#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Image;
}
namespace Scripts::Stages {
class IStagesService;
}

namespace Scripts::UI {

// Lights the backdrop of the next-stage number once the stage's progress is complete.
class NextStageLabelBackground final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(Stages::IStagesService& stagesService) { _stagesService = &stagesService; }

    void OnProgressChanged(float progress);

protected:
    void Awake() override;

private:
    Stages::IStagesService* _stagesService = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
