#pragma once

#include <string>

namespace Scripts::KEST {

// One remotely switchable feature: its id and its state (the designer's default until the remote
// step settles it).
struct KestConfigurableFeature {
    std::string featureId;
    bool featureState = false;

    template <class V>
    void Describe(V& v) {
        v.Field("featureId", featureId);
        v.Field("featureState", featureState);
    }
};

}  // namespace Scripts::KEST
