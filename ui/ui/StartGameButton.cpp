/*
 * Turns a click on the object's Button into a call that starts the current stage.
 */
#include "ui/ui/StartGameButton.h"

#include "frame/stages/IStagesService.h"
#include "platform/ui/Button.h"

namespace Scripts::UI {

void StartGameButton::Awake() {
    _button = GetComponent<Engine::Button>();
    // Without a Button no click is wired up.
    if (_button)
        _connections.Add(_button->onClick, [this] { OnButtonClicked(); });
}

void StartGameButton::OnDestroy() {
    _connections.Clear();
}

void StartGameButton::OnButtonClicked() {
    _stagesService->StartCurrentStage();
}

}  // namespace Scripts::UI
