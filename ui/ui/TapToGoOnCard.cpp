/*
 * Keeps play paused after an interruption ends, until the card's window is closed. The pause
 * service's reason change leads to a hold and an open window; the button merely closes that
 * window, and its Closed event drops the hold, so closing it by another route resumes play too.
 * Construct has to run before Awake, which otherwise connects nothing.
 */
#include "ui/ui/TapToGoOnCard.h"

#include "frame/pause/IPauseService.h"
#include "frame/stages/IStagesService.h"
#include "platform/ui/Button.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

using Pause::PauseReason;

namespace {

// TapToGoOn is not among these, so the card's own release in OnClosed cannot bring the card back.
bool IsInterruption(PauseReason reason) {
    return reason == PauseReason::Minimised || reason == PauseReason::PageHidden ||
           reason == PauseReason::Sideways || reason == PauseReason::ContextLost;
}

}  // namespace

void TapToGoOnCard::Construct(Stages::IStagesService& stagesService, Pause::IPauseService& pauseService) {
    _stagesService = &stagesService;
    _pauseService = &pauseService;
}

void TapToGoOnCard::Awake() {
    _window = GetComponent<Window>();
    if (!_window || !_pauseService || !_stagesService)
        return;
    _connections.Add(_pauseService->OnReasonChanged(),
                     [this](PauseReason reason, bool held) { OnReasonChanged(reason, held); });
    _connections.Add(_window->Closed, [this] { OnClosed(); });
    if (button)
        _connections.Add(button->onClick, [this] {
            if (_window->IsOpened())
                _window->Close();
        });
}

void TapToGoOnCard::OnDestroy() {
    _connections.Clear();
    // With the connections cleared, Closed no longer reaches OnClosed, so a hold still in place
    // must be dropped here.
    if (_pauseService)
        _pauseService->Release(PauseReason::TapToGoOn);
}

void TapToGoOnCard::OnReasonChanged(PauseReason reason, bool held) {
    // Held before the interruption's own reason is gone, so play never runs a frame in between.
    if (held || !IsInterruption(reason) || !_stagesService->IsPlaying())
        return;
    _pauseService->Hold(PauseReason::TapToGoOn);
    if (!_window->IsOpened())
        _window->Open();
}

void TapToGoOnCard::OnClosed() {
    _pauseService->Release(PauseReason::TapToGoOn);
}

}  // namespace Scripts::UI
