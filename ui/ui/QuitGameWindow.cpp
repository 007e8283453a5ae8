/*
 * Decides who gets the Escape key: another pop-up on top comes first, then an open blocking pop-up
 * swallows it, and otherwise the quit window toggles.
 */
#include "ui/ui/QuitGameWindow.h"

#include "ball_run/playercontrol/IPlayerControlService.h"
#include "platform/input/Input.h"
#include "shared/ui/Window.h"
#include "ui/ui/PhysicalButton.h"

namespace Scripts::UI {

void QuitGameWindow::Construct(PlayerControl::IPlayerControlService& playerControlService) {
    _playerControlService = &playerControlService;
    _window = GetComponent<Window>();
    _connections.Add(_playerControlService->OnPhysicalButtonPressed(),
                     [this](int key) { OnButtonPressed(key); });
}

void QuitGameWindow::OnDestroy() {
    _connections.Clear();
}

void QuitGameWindow::OnButtonPressed(int key) {
    if (key == Engine::KeyCode::Escape)
        CheckAndShowWindow();
}

void QuitGameWindow::CheckAndShowWindow() {
    if (Window* top = Window::TopPopUp(); top && top != _window) {
        // Press returns false for a button that cannot be clicked, so the search goes on, and the
        // pop-up is closed if none accepts.
        for (PhysicalButton* button : top->GetComponentsInChildren<PhysicalButton>())
            if (button->triggerKey == Engine::KeyCode::Escape && button->Press())
                return;
        top->Close();
        return;
    }
    // Reached with no pop-up on top, or with the quit window itself there.
    for (const Window* popUp : blockingPopUps)
        if (popUp && popUp->IsOpened())
            return;
    if (_window->IsOpened())
        _window->Close();
    else
        _window->Open();
}

}  // namespace Scripts::UI
