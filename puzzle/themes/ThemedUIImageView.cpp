/*
 * Colours the image on its own object with the stage theme's UI colour, at Awake and again at each
 * spawn.
 */
#include "puzzle/themes/ThemedUIImageView.h"

#include "frame/stages/IStagesService.h"
#include "platform/ui/Image.h"
#include "puzzle/themes/ThemeConfig.h"

namespace Scripts::Themes {

void ThemedUIImageView::Awake() {
    _image = GetComponent<Engine::Image>();
    // Covers the stage that is already running; the subscription below only brings later ones.
    SetTextColor(_stagesService->CurrentStageId(), _stagesService->CurrentStage());
    _connections.Add(_stagesService->OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& stage) { SetTextColor(id, stage); });
}

void ThemedUIImageView::SetTextColor(int, const Stages::StageConfig& stage) {
    // A stage without a theme keeps the colour the scene gave.
    if (_image && stage.theme)
        _image->SetColor(stage.theme->uiColor);
}

}  // namespace Scripts::Themes
