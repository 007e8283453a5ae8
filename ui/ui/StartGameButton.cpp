#include "ui/ui/StartGameButton.h"

#include "frame/stages/IStagesService.h"
#include "platform/ui/Button.h"

namespace Scripts::UI {

void StartGameButton::Awake() {
    _button = GetComponent<Engine::Button>();
    if (_button)
        _clickId = _button->onClick.Add([this] { OnButtonClicked(); });
}

void StartGameButton::OnDestroy() {
    if (_button)
        _button->onClick.Remove(_clickId);
}

void StartGameButton::OnButtonClicked() {
    _stagesService->StartCurrentStage();
}

}  // namespace Scripts::UI
