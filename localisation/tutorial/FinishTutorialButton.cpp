/*
 * Ends the current tutorial step through the service when the button on the same object is
 * clicked.
 */
#include "localisation/tutorial/FinishTutorialButton.h"

#include "localisation/tutorial/ITutorialService.h"
#include "platform/ui/Button.h"

namespace Scripts::Tutorial {

void FinishTutorialButton::Construct(ITutorialService& tutorialService) {
    _tutorialService = &tutorialService;
    _button = GetComponent<Engine::Button>();
    if (_button)
        _connections.Add(_button->onClick, [this] { _tutorialService->EndTutorial(); });
}

// The click handler captures this, so it must not outlast the component.
void FinishTutorialButton::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::Tutorial
