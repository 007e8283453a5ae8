#include "ui/ui/StageFlowWindow.h"

#include "frame/stages/IStagesService.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

void StageFlowWindow::Awake() {
    _targetWindow = GetComponent<Window>();
    At(_closesAt, &Window::Close);
    At(_opensAt, &Window::Open);
}

void StageFlowWindow::At(StageMoment moment, void (Window::*show)()) {
    const auto act = [this, show] { (_targetWindow->*show)(); };
    switch (moment) {
        case StageMoment::Spawned:
            _connections.Add(_stagesService->OnStageSpawned(),
                             [act](int, const Stages::StageConfig&) { act(); });
            break;
        case StageMoment::Started:
            _connections.Add(_stagesService->OnStageStarted(), [act](int) { act(); });
            break;
        case StageMoment::Finished:
            _connections.Add(_stagesService->OnStageFinished(), [act](int, bool) { act(); });
            break;
    }
}

}  // namespace Scripts::UI
