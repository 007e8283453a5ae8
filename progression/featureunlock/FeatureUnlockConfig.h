#pragma once

#include <string>

#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"

namespace Scripts::FeatureUnlock {

// A feature that becomes available at a stage: announced by name and picture.
class FeatureUnlockConfig final : public Engine::Asset {
public:
    int showOnLevel = 0;      // zero-based stage id at which the feature unlocks
    std::string featureName;  // shown as is, not a translation code
    Engine::SpriteRef featureSprite;

    template <class V>
    void Describe(V& v) {
        v.Field("showOnLevel", showOnLevel);
        v.Field("featureName", featureName);
        v.Field("featureSprite", featureSprite);
    }
};

}  // namespace Scripts::FeatureUnlock
