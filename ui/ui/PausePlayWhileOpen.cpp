/*
 * Ties a pause hold to the window beside it: opening during play takes the hold, closing gives it
 * back. _holding records whether this component took one, which keeps Hold and Release paired even
 * if Opened or Closed is raised twice.
 */
#include "ui/ui/PausePlayWhileOpen.h"

#include "frame/pause/IPauseService.h"
#include "frame/stages/IStagesService.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

void PausePlayWhileOpen::Construct(Stages::IStagesService& stagesService,
                                   Pause::IPauseService& pauseService) {
    _stagesService = &stagesService;
    _pauseService = &pauseService;
}

void PausePlayWhileOpen::Awake() {
    _window = GetComponent<Window>();
    if (!_window)
        return;
    _connections.Add(_window->Opened, [this] { OnOpened(); });
    _connections.Add(_window->Closed, [this] { OnClosed(); });
}

void PausePlayWhileOpen::OnDestroy() {
    _connections.Clear();
    // Destruction while the window is open must also give the hold back, or play would stay paused
    // under this reason.
    OnClosed();
}

void PausePlayWhileOpen::OnOpened() {
    if (_holding || !_stagesService || !_pauseService)
        return;
    // Outside play there is nothing to hold: the menu's music plays on under the settings.
    const bool inPlay = _stagesService->IsPlaying() || _pauseService->IsHeld(Pause::PauseReason::FinishWait);
    if (!inPlay)
        return;
    _holding = true;
    _pauseService->Hold(reason);
}

void PausePlayWhileOpen::OnClosed() {
    if (!_holding)
        return;
    _holding = false;
    _pauseService->Release(reason);
}

}  // namespace Scripts::UI
