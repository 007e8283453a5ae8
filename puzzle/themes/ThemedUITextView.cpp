/*
 * Colours the text on its own object with the stage theme's UI colour, at Awake and again at each
 * spawn.
 */
#include "puzzle/themes/ThemedUITextView.h"

#include "frame/stages/IStagesService.h"
#include "platform/ui/Text.h"
#include "puzzle/themes/ThemeConfig.h"

namespace Scripts::Themes {

void ThemedUITextView::Awake() {
    _textMesh = GetComponent<Engine::Text>();
    // The stages service is used right here, so it has to be set before Awake runs.
    SetTextColor(_stagesService->CurrentStageId(), _stagesService->CurrentStage());
    _connections.Add(_stagesService->OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& stage) { SetTextColor(id, stage); });
}

void ThemedUITextView::SetTextColor(int, const Stages::StageConfig& stage) {
    // A stage without a theme keeps the colour the scene gave.
    if (_textMesh && stage.theme)
        _textMesh->SetColor(stage.theme->uiColor);
}

}  // namespace Scripts::Themes
