#pragma once

#include <string>
#include <vector>

#include "frame/stages/IStagesService.h"
#include "platform/core/Handle.h"
#include "progression/featureunlock/FeaturesUnlockConfig.h"
#include "progression/featureunlock/IFeatureUnlockService.h"

namespace Scripts::FeatureUnlock {

class FeatureUnlockService final : public IFeatureUnlockService {
public:
    void Construct(FeaturesUnlockConfig& config, Stages::IStagesService& stagesService);
    void RegisterWindow(FeatureUnlockWindow& window) override;
    void MarkFeatureSeen(const FeatureUnlockConfig& feature) override;
    bool IsFeatureSeen(const FeatureUnlockConfig& feature) const override;
    void CheckForUnlockedFeatures(int stageId, const Stages::StageConfig& stageConfig);

private:
    FeaturesUnlockConfig* _config = nullptr;
    // Weak: the window is a scene object and may be destroyed before the service.
    Engine::Handle<FeatureUnlockWindow> _window;
    Stages::IStagesService* _stagesService = nullptr;
    int _previouslyCheckedStage = -1;
    // Names of the features whose announcement was closed, in the order they were seen (stored).
    std::vector<std::string> _seenFeatures;
    Engine::Connections _connections;
};

}  // namespace Scripts::FeatureUnlock
