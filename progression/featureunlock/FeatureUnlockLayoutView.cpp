/*
 * Rebuilds the strip of stage markers from scratch, at Start and again whenever a stage spawns.
 * Each refresh removes the old markers, asks the config for the milestones around the stage and
 * creates one marker per stage between them. With no next milestone the strip stays empty.
 */
#include "progression/featureunlock/FeatureUnlockLayoutView.h"

#include "frame/stages/IStagesService.h"
#include "platform/scene/World.h"
#include "progression/featureunlock/FeatureUnlockWidgetView.h"
#include "progression/featureunlock/FeaturesUnlockConfig.h"

namespace Scripts::FeatureUnlock {

void FeatureUnlockLayoutView::Construct(FeaturesUnlockConfig& config, Stages::IStagesService& stagesService) {
    _config = &config;
    _stagesService = &stagesService;
    _transform = &transform();
    _spawnedWidgets.clear();
    _connections.Add(_stagesService->OnStageSpawned(), [this](int stageId, const Stages::StageConfig& stage) {
        RefreshProgress(stageId, &stage);
    });
}

void FeatureUnlockLayoutView::Start() {
    // Start draws the strip for the stage already current, without waiting for the next spawn
    // event.
    if (_stagesService)
        RefreshProgress(_stagesService->CurrentStageId(), nullptr);
}

void FeatureUnlockLayoutView::DespawnCurrentViews() {
    for (FeatureUnlockWidgetView* widget : _spawnedWidgets) {
        // Destruction waits for the end of the frame: hide the old marker now so that it never
        // stands next to the new ones.
        widget->gameObject().SetActive(false);
        gameObject().world().Destroy(&widget->gameObject());
    }
    _spawnedWidgets.clear();
}

void FeatureUnlockLayoutView::RefreshProgress(int stageId, const Stages::StageConfig*) {
    DespawnCurrentViews();
    const auto [previous, next] = _config->GetPreviousAndNextFeatureForStage(stageId);
    if (!next)
        return;
    const int first = previous ? previous->showOnLevel : 0;
    // The reward marker stands on the last stage before the unlock. With milestones at 3 and 7 and
    // stage 4, markers run from 3 to 6: 3 is unlocked, 4 is current and 6 is the reward.
    const int reward = next->showOnLevel - 1;
    for (int i = first; i <= reward; ++i) {
        FeatureUnlockWidgetView* widget = _config->widgetPrefab.Instantiate(_transform);
        if (!widget)
            return;
        widget->Initialize(i < stageId, i == stageId, i == reward);
        _spawnedWidgets.push_back(widget);
    }
}

}  // namespace Scripts::FeatureUnlock
