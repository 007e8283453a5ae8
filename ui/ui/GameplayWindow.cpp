#include "ui/ui/GameplayWindow.h"

#include "frame/stages/IStagesService.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

void GameplayWindow::Construct(Stages::IStagesService& stagesService) {
    _stagesService = &stagesService;
}

void GameplayWindow::Awake() {
    _targetWindow = GetComponent<Window>();
    _connections.Add(_stagesService->OnStageFinished(),
                     [this](int id, bool success) { OnStageFinished(id, success); });
    _connections.Add(_stagesService->OnStageStarted(), [this](int id) { OnGameStarted(id); });
}

void GameplayWindow::OnStageFinished(int, bool) {
    _targetWindow->Close();
}

void GameplayWindow::OnGameStarted(int) {
    _targetWindow->Open();
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void GameplayWindow::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
