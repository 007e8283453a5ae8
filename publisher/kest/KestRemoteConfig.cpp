/*
 * Finds features by walking the list: a write updates each entry with the id, while a read stops
 * at the first, so duplicates agree after a write. Writing an unlisted id adds nothing.
 */
#include "publisher/kest/KestRemoteConfig.h"

namespace Scripts::KEST {

void KestRemoteConfig::SetFeatureState(const std::string& featureId, bool value) {
    for (KestConfigurableFeature& feature : configurableFeatures)
        if (feature.featureId == featureId)
            feature = KestConfigurableFeature{featureId, value};
}

bool KestRemoteConfig::IsFeatureEnabled(const std::string& featureId) const {
    for (const KestConfigurableFeature& feature : configurableFeatures)
        if (feature.featureId == featureId)
            return feature.featureState;
    return false;
}

}  // namespace Scripts::KEST
