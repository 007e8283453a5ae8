/*
 * Declares a component that subscribes to its button as soon as the tutorial service is injected,
 * with no Awake step.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
}

namespace Scripts::Tutorial {

class ITutorialService;

// Ends the shown tutorial step when clicked.
class FinishTutorialButton final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}

    void Construct(ITutorialService& tutorialService);

protected:
    void OnDestroy() override;

private:
    Engine::Button* _button = nullptr;
    ITutorialService* _tutorialService = nullptr;
    // Holds the click subscription until OnDestroy clears it.
    Engine::Connections _connections;
};

}  // namespace Scripts::Tutorial
