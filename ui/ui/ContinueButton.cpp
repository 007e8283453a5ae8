#include "ui/ui/ContinueButton.h"

#include "frame/stages/IStagesService.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

void ContinueButton::Awake() {
    _button = GetComponent<Engine::Button>();
    _parentWindow = GetComponentInParent<Window>();
    if (Window* window = _parentWindow.Get())
        _openedId = window->Opened.Add([this] { OnWindowOpened(); });
    if (_button)
        _clickId = _button->onClick.Add([this] { OnButtonClicked(); });
}

void ContinueButton::OnDestroy() {
    if (Window* window = _parentWindow.Get())
        window->Opened.Remove(_openedId);
    if (_button)
        _button->onClick.Remove(_clickId);
}

void ContinueButton::Update() {
    _interactiveTimer -= Engine::Time::deltaTime();
}

void ContinueButton::OnWindowOpened() {
    _interactiveTimer = kGuardSeconds;
}

void ContinueButton::OnButtonClicked() {
    if (_interactiveTimer > 0.0f)
        return;
    _stagesService->SpawnCurrentStage();
}

}  // namespace Scripts::UI
