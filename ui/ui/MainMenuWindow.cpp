#include "ui/ui/MainMenuWindow.h"

#include "frame/stages/IStagesService.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

void MainMenuWindow::Construct(Stages::IStagesService& stagesService) {
    _stagesService = &stagesService;
}

void MainMenuWindow::Awake() {
    _targetWindow = GetComponent<Window>();
    _connections.Add(_stagesService->OnStageStarted(), [this](int id) { OnStageStarted(id); });
    _connections.Add(_stagesService->OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& config) { OnNextStageRequested(id, config); });
}

void MainMenuWindow::OnStageStarted(int) {
    _targetWindow->Close();
}

void MainMenuWindow::OnNextStageRequested(int, const Stages::StageConfig&) {
    _targetWindow->Open();
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void MainMenuWindow::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
