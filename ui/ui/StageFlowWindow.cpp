/*
 * Binds two stage events to the opening and closing of one window. Construct must run before
 * Awake, because At() subscribes through the service pointer.
 */
#include "ui/ui/StageFlowWindow.h"

#include "frame/stages/IStagesService.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

void StageFlowWindow::Awake() {
    _targetWindow = GetComponent<Window>();
    At(_closesAt, false);
    At(_opensAt, true);
}

void StageFlowWindow::At(StageMoment moment, bool open) {
    switch (moment) {
        case StageMoment::Spawned:
            // The flag is captured by value because the handler outlives this call. The event's
            // own arguments are ignored, so a won and a lost finish act alike.
            _connections.Add(_stagesService->OnStageSpawned(),
                             [this, open](int, const Stages::StageConfig&) { Show(open); });
            break;
        case StageMoment::Started:
            _connections.Add(_stagesService->OnStageStarted(), [this, open](int) { Show(open); });
            break;
        case StageMoment::Finished:
            _connections.Add(_stagesService->OnStageFinished(), [this, open](int, bool) { Show(open); });
            break;
    }
}

void StageFlowWindow::Show(bool open) {
    if (open)
        _targetWindow->Open();
    else
        _targetWindow->Close();
}

}  // namespace Scripts::UI
