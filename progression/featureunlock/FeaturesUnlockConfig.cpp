/*
 * Checks the feature lists when the config is loaded and finds the milestones around a stage for
 * the progress strip. The search relies on the ascending order that the load check asks for.
 */
#include "progression/featureunlock/FeaturesUnlockConfig.h"

#include <string>

namespace Scripts::FeatureUnlock {

void FeaturesUnlockConfig::OnLoaded(const ErrorSink& error) {
    for (std::size_t i = 0; i < unlockableFeatures.size(); ++i)
        if (!unlockableFeatures[i])
            error("unlockableFeatures[" + std::to_string(i) + "]", "expected a FeatureUnlockConfig");
    // The strip counts stages from one milestone to the next: out of order it would be empty or wrong.
    for (std::size_t i = 0; i < progressBarFeatures.size(); ++i) {
        const std::string path = "progressBarFeatures[" + std::to_string(i) + "]";
        // Each milestone is compared with its direct predecessor, and only when both are set.
        // Equal stages pass.
        if (!progressBarFeatures[i])
            error(path, "expected a FeatureUnlockConfig");
        else if (i > 0 && progressBarFeatures[i - 1] &&
                 progressBarFeatures[i]->showOnLevel < progressBarFeatures[i - 1]->showOnLevel)
            error(path + ".showOnLevel", "milestones must be in ascending order of showOnLevel");
    }
    // The marker template is needed only when there are milestones to draw.
    if (!progressBarFeatures.empty() && !widgetPrefab)
        error("widgetPrefab", "expected the marker template of the progress strip");
}

std::pair<const FeatureUnlockConfig*, const FeatureUnlockConfig*>
FeaturesUnlockConfig::GetPreviousAndNextFeatureForStage(int currentStageId) const {
    const FeatureUnlockConfig* previous = nullptr;
    for (const FeatureUnlockConfig* feature : progressBarFeatures) {
        if (!feature)
            continue;
        // A stage equal to a milestone has reached it. With milestones at 3 and 7, stage 2 gives
        // (null, 3), stage 3 gives (3, 7) and stage 7 gives (7, null).
        if (feature->showOnLevel > currentStageId)
            return {previous, feature};
        previous = feature;
    }
    return {previous, nullptr};
}

}  // namespace Scripts::FeatureUnlock
