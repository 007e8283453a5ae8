/*
 * Turns each back-key press into at most one action, tried in a fixed order: hand it to the top
 * pop-up, stop at a blocking pop-up, close the quit window, or open it.
 */
#include "ui/ui/QuitGameWindow.h"

#include <algorithm>

#include "ball_run/playercontrol/IPlayerControlService.h"
#include "frame/pause/IPauseService.h"
#include "platform/input/Input.h"
#include "shared/ui/Window.h"
#include "ui/ui/PhysicalButton.h"

namespace Scripts::UI {

void QuitGameWindow::Construct(PlayerControl::IPlayerControlService& playerControlService,
                               Pause::IPauseService& pauseService) {
    _playerControlService = &playerControlService;
    _pauseService = &pauseService;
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
    Window* top = Window::TopPopUp();
    const bool openOver =
        top && std::find(openOverPopUps.begin(), openOverPopUps.end(), top) != openOverPopUps.end();
    if (top && top != _window && !openOver) {
        // The first Escape button whose Press() returns true uses up the key. One that refuses
        // lets the search go on, and Close() is the fallback.
        for (PhysicalButton* button : top->GetComponentsInChildren<PhysicalButton>())
            if (button->triggerKey == Engine::KeyCode::Escape && button->Press())
                return;
        top->Close();
        return;
    }
    for (const Window* popUp : blockingPopUps)
        if (popUp && popUp->IsOpened())
            return;
    // Closing is tested before the pause reason, so FinishWait holds back only the opening.
    if (_window->IsOpened())
        _window->Close();
    else if (!_pauseService || !_pauseService->IsHeld(Pause::PauseReason::FinishWait))
        _window->Open();
}

}  // namespace Scripts::UI
