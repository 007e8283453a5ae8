#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
}
namespace Scripts::Stages {
class IStagesService;
}

namespace Scripts::UI {

class Window;

// Leaves the result screen by spawning the current stage; ignores clicks for the first second of
// game time after its window opens, so a tap meant for the last move does not skip the result.
class ContinueButton final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(Stages::IStagesService& stagesService) { _stagesService = &stagesService; }

    void OnWindowOpened();
    void OnButtonClicked();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr float kGuardSeconds =
        1.0f;  // game seconds after opening during which clicks are ignored

    Stages::IStagesService* _stagesService = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Handle<Window> _parentWindow;
    float _interactiveTimer = kGuardSeconds;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
