#pragma once

#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "publisher/kest/KestConfigurableFeature.h"

namespace Scripts::KEST {

// The designer's list of remotely switchable features, in order. The remote step writes the settled
// states into it in memory; nothing of it is stored.
class KestRemoteConfig final : public Engine::Asset {
public:
    std::vector<KestConfigurableFeature> configurableFeatures;

    template <class V>
    void Describe(V& v) {
        v.Field("configurableFeatures", configurableFeatures);
    }

    // Gives every entry with this id the state value.
    void SetFeatureState(const std::string& featureId, bool value);
    // The state of the first entry with this id; false when there is none.
    bool IsFeatureEnabled(const std::string& featureId) const;
};

}  // namespace Scripts::KEST
