/*
 * Holds the borrowed stages service and the click connection, which is made in Awake and dropped
 * in OnDestroy.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
}
namespace Scripts::Stages {
class IStagesService;
}

namespace Scripts::UI {

// Starts the current stage from the main menu.
class StartGameButton final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    // Has to run before a click arrives, since OnButtonClicked goes straight through the stored
    // pointer.
    void Construct(Stages::IStagesService& stagesService) { _stagesService = &stagesService; }

    void OnButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Stages::IStagesService* _stagesService = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
