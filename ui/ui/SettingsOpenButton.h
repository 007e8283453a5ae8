#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
}

namespace Scripts::UI {

// Asks for the settings window; the window listens on the shared event, so the two can sit in
// different parts of the scene.
class SettingsOpenButton final : public Engine::Component {
public:
    // Raised by every settings button's click; shared by all of them.
    static Engine::EventView<> SettingsWindowRequested();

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
