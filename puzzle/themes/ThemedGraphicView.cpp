#include "puzzle/themes/ThemedGraphicView.h"

#include "frame/stages/IStagesService.h"
#include "platform/ui/Graphic.h"
#include "shared/themes/ThemeConfig.h"

namespace Scripts::Themes {

void ThemedGraphicView::Awake() {
    _graphic = FindGraphic();
    SetTextColor(_stagesService->CurrentStageId(), _stagesService->CurrentStage());
    _connections.Add(_stagesService->OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& stage) { SetTextColor(id, stage); });
}

void ThemedGraphicView::SetTextColor(int, const Stages::StageConfig& stage) {
    // A stage without a theme keeps the colour the scene gave.
    if (_graphic && stage.theme)
        _graphic->SetColor(stage.theme->uiColor);
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void ThemedGraphicView::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::Themes
