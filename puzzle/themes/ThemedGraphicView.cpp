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

// At shutdown the services are freed before the scene objects: let go of them while they exist.
void ThemedGraphicView::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::Themes
