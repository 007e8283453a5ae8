/*
 * Opens the announcement window when a stage spawns whose id equals a feature's showOnLevel. The
 * window registers itself, and is looked up afresh for each announcement, so nothing is shown if
 * it is absent or already destroyed.
 */
#include "progression/featureunlock/FeatureUnlockService.h"

#include "progression/featureunlock/FeatureUnlockWindow.h"

namespace Scripts::FeatureUnlock {

void FeatureUnlockService::Construct(FeaturesUnlockConfig& config, Stages::IStagesService& stagesService) {
    _config = &config;
    _stagesService = &stagesService;
    _connections.Add(_stagesService->OnStageSpawned(), [this](int stageId, const Stages::StageConfig& stage) {
        CheckForUnlockedFeatures(stageId, stage);
    });
}

void FeatureUnlockService::RegisterWindow(FeatureUnlockWindow& window) {
    _window = Engine::Handle<FeatureUnlockWindow>(&window);
}

void FeatureUnlockService::CheckForUnlockedFeatures(int stageId, const Stages::StageConfig&) {
    // A stage spawned again after a loss is not announced twice in a row.
    if (stageId == _previouslyCheckedStage)
        return;
    // Recorded before the search, so a stage counts as checked even when no feature or window was
    // found.
    _previouslyCheckedStage = stageId;
    for (const FeatureUnlockConfig* feature : _config->unlockableFeatures) {
        if (feature && feature->showOnLevel == stageId) {
            if (FeatureUnlockWindow* window = _window.Get())
                window->ShowFeatureUnlock(*feature);
            // One announcement per stage: the first matching feature in list order wins.
            return;
        }
    }
}

}  // namespace Scripts::FeatureUnlock
