#include "ui/ui/StageFinishedWindow.h"

#include "platform/scene/GameObject.h"

#include "frame/stages/IStagesService.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

void StageFinishedWindow::Construct(Stages::IStagesService& stagesService) {
    _stagesService = &stagesService;
    _targetWindow = GetComponent<Window>();
    _connections.Add(_stagesService->OnStageFinished(),
                     [this](int id, bool success) { OnStageFinished(id, success); });
    _connections.Add(_stagesService->OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& config) { OnNextStageRequested(id, config); });
}

void StageFinishedWindow::OnStageFinished(int, bool success) {
    for (Engine::GameObject* winOnly : {stars, sunburst})
        if (winOnly)
            winOnly->SetActive(success);
    _lost = !success;
    LateUpdate();
    _targetWindow->Open();
}

void StageFinishedWindow::LateUpdate() {
    if (!lostStars)
        return;
    const bool show = _lost && (!failReason || failReason->text.empty());
    if (lostStars->activeSelf() != show)
        lostStars->SetActive(show);
}

void StageFinishedWindow::OnNextStageRequested(int, const Stages::StageConfig&) {
    _lost = false;
    _targetWindow->Close();
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void StageFinishedWindow::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
