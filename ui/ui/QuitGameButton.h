#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
}

namespace Scripts::UI {

// Ends the game at once (on a page: back to the page before it). Hidden where there is nowhere
// to go.
class QuitGameButton final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}

    void OnButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Button* _button = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
