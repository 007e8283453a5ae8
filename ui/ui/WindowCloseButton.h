#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
}

namespace Scripts::UI {

class Window;

// Closes the window it sits in, if that window is open.
class WindowCloseButton final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Engine::Button* _button = nullptr;
    Window* _parentWindow = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
