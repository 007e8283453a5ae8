/*
 * Turns a device key into a click on the button of the same object. The key event passes the
 * filters in OnButtonPressed, then Press checks button and window before raising the click.
 * QuitGameWindow calls Press directly, bypassing those filters.
 */
#include "ui/ui/PhysicalButton.h"

#include "ball_run/playercontrol/IPlayerControlService.h"
#include "platform/ui/Button.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

void PhysicalButton::Construct(PlayerControl::IPlayerControlService& playerControlService) {
    _playerControlService = &playerControlService;
    _button = GetComponent<Engine::Button>();
    _parentWindow = GetComponentInParent<Window>();
    _connections.Add(_playerControlService->OnPhysicalButtonPressed(),
                     [this](int key) { OnButtonPressed(key); });
}

void PhysicalButton::OnDestroy() {
    _connections.Clear();
}

void PhysicalButton::OnButtonPressed(int key) {
    if (key != triggerKey)
        return;
    const Window* window = _parentWindow.Get();
    // QuitGameWindow handles Escape for pop-ups; answering here as well could click twice for one
    // key press.
    if (key == Engine::KeyCode::Escape && window && window->popUp)
        return;
    Press();
}

bool PhysicalButton::Press() {
    Window* window = _parentWindow.Get();
    if (!_button || !_button->interactable || !window || !window->IsOpened())
        return false;
    // Exactly what a tap does: every click listener runs.
    _button->onClick.Raise();
    return true;
}

}  // namespace Scripts::UI
