#include "ui/ui/StageFinishedWindow.h"

#include "frame/stages/IStagesService.h"
#include "ui/ui/Window.h"

namespace Scripts::UI {

void StageFinishedWindow::Construct(Stages::IStagesService& stagesService) {
    _stagesService = &stagesService;
    _targetWindow = GetComponent<Window>();
    _connections.Add(_stagesService->OnStageFinished(),
                     [this](int id, bool success) { OnStageFinished(id, success); });
    _connections.Add(_stagesService->OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& config) { OnNextStageRequested(id, config); });
}

void StageFinishedWindow::OnStageFinished(int, bool) {
    _targetWindow->Open();
}

void StageFinishedWindow::OnNextStageRequested(int, const Stages::StageConfig&) {
    _targetWindow->Close();
}

}  // namespace Scripts::UI
