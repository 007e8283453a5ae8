/*
 * Gives the light's fog the stage theme's camera colour, at Awake and at every later spawn, until
 * OnDestroy drops the subscription.
 */
#include "puzzle/themes/ThemedFogView.h"

#include "frame/stages/IStagesService.h"
#include "platform/graphics/Light.h"
#include "shared/themes/ThemeConfig.h"

namespace Scripts::Themes {

void ThemedFogView::Awake() {
    _light = GetComponent<Engine::Light>();
    // Applied directly, because a spawn raised before this view subscribed would not reach it.
    SetFogColor(_stagesService->CurrentStageId(), _stagesService->CurrentStage());
    _connections.Add(_stagesService->OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& stage) { SetFogColor(id, stage); });
}

void ThemedFogView::SetFogColor(int, const Stages::StageConfig& stage) {
    // A stage without a theme keeps the fog the scene gave.
    if (_light && stage.theme)
        _light->fogColor = stage.theme->cameraColor;
}

void ThemedFogView::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::Themes
