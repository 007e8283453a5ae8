/*
 * Starts a countdown when the parent window opens, runs it down every frame, and lets a click
 * spawn the current stage only once it has run out.
 */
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
        _connections.Add(window->Opened, [this] { OnWindowOpened(); });
    if (_button)
        _connections.Add(_button->onClick, [this] { OnButtonClicked(); });
}

void ContinueButton::OnDestroy() {
    _connections.Clear();
}

void ContinueButton::Update() {
    _interactiveTimer -= Engine::Time::deltaTime();
}

void ContinueButton::OnWindowOpened() {
    _interactiveTimer = kGuardSeconds;
}

void ContinueButton::OnButtonClicked() {
    // The countdown runs on game time, so while that stands still a click stays ignored.
    if (_interactiveTimer > 0.0f)
        return;
    _stagesService->SpawnCurrentStage();
}

}  // namespace Scripts::UI
