/*
 * Declares the service that links spawned stages to the announcement window, remembering the last
 * stage it checked.
 */
#pragma once

#include "frame/stages/IStagesService.h"
#include "platform/scene/Handle.h"
#include "progression/featureunlock/FeaturesUnlockConfig.h"
#include "progression/featureunlock/IFeatureUnlockService.h"

namespace Scripts::FeatureUnlock {

class FeatureUnlockService final : public IFeatureUnlockService {
public:
    void Construct(FeaturesUnlockConfig& config, Stages::IStagesService& stagesService);
    void RegisterWindow(FeatureUnlockWindow& window) override;
    void CheckForUnlockedFeatures(int stageId, const Stages::StageConfig& stageConfig);

private:
    FeaturesUnlockConfig* _config = nullptr;
    // Weak: the window is a scene object and may be destroyed before the service.
    Engine::Handle<FeatureUnlockWindow> _window;
    Stages::IStagesService* _stagesService = nullptr;
    // -1 lies below the first stage id, 0, so that stage is checked too. Only the latest id is
    // kept: after stages 3, 4 and 3, stage 3 is checked twice.
    int _previouslyCheckedStage = -1;
    Engine::Connections _connections;
};

}  // namespace Scripts::FeatureUnlock
