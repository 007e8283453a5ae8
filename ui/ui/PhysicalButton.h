#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
}
namespace Scripts::PlayerControl {
class IPlayerControlService;
}

namespace Scripts::UI {

class Window;

// Lets a device key (the back key by default) click a button of an open window. In a pop-up the back
// key is routed by the quit window to the top-most pop-up only, which then presses its button.
class PhysicalButton final : public Engine::Component {
public:
    int triggerKey = Engine::KeyCode::Escape;

    template <class V>
    void Describe(V& v) {
        v.Field("triggerKey", triggerKey);
    }
    void Construct(PlayerControl::IPlayerControlService& playerControlService);

    void OnButtonPressed(int key);
    // Clicks the button as a tap would, when it is interactable and its window is open; false otherwise.
    bool Press();

protected:
    void OnDestroy() override;

private:
    PlayerControl::IPlayerControlService* _playerControlService = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Handle<Window> _parentWindow;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
