#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
}

namespace Scripts::HapticFeedback {

// Asks for the button-press haptic whenever its button is clicked; the haptic service listens on the
// shared event, so buttons need no service of their own.
class HapticFeedbackButton final : public Engine::Component {
public:
    // Raised by every haptic button's click; shared by all of them.
    static Engine::EventView<> RequestHapticFeedback();

    template <class V>
    void Describe(V&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Button* _button = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::HapticFeedback
