#pragma once

#include <utility>
#include <vector>

#include "platform/assets/Prefab.h"
#include "progression/featureunlock/FeatureUnlockConfig.h"

namespace Scripts::FeatureUnlock {

class FeatureUnlockWidgetView;

// The features announced at their stages and the milestones of the progress strip.
class FeaturesUnlockConfig final : public Engine::Asset {
public:
    std::vector<FeatureUnlockConfig*> unlockableFeatures;
    std::vector<FeatureUnlockConfig*> progressBarFeatures;  // ascending showOnLevel
    Engine::Prefab<FeatureUnlockWidgetView> widgetPrefab;

    template <class V>
    void Describe(V& v) {
        v.Field("unlockableFeatures", unlockableFeatures);
        v.Field("progressBarFeatures", progressBarFeatures);
        v.Field("widgetPrefab", widgetPrefab);
    }
    void OnLoaded(const ErrorSink& error) override;

    // (previous, next) milestones around a stage: next is the first with showOnLevel above the
    // stage, previous the one before it (the last of the list when there is no next); either may be null.
    std::pair<const FeatureUnlockConfig*, const FeatureUnlockConfig*> GetPreviousAndNextFeatureForStage(
        int currentStageId) const;
};

}  // namespace Scripts::FeatureUnlock
