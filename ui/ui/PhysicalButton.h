#pragma once

#include "platform/core/Event.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Engine {
class Button;
}
namespace Scripts::PlayerControl {
class IPlayerControlService;
}

namespace Scripts::UI {

class Window;

// Lets a device key (the back key by default) click a button of an open window.
class PhysicalButton final : public Engine::Component {
public:
    int triggerKey = Engine::KeyCode::Escape;

    template <class V>
    void Describe(V& v) {
        v.Field("triggerKey", triggerKey);
    }
    void Construct(PlayerControl::IPlayerControlService& playerControlService);

    void OnButtonPressed(int key);

protected:
    void OnDestroy() override;

private:
    PlayerControl::IPlayerControlService* _playerControlService = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Handle<Window> _parentWindow;
    Engine::EventHandlerId _keyId = 0;
};

}  // namespace Scripts::UI
