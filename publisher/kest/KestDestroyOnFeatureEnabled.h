#pragma once

#include "publisher/kest/KestDestroyOnFeature.h"

namespace Scripts::KEST {

// Removes its own scene object on its first frame when the feature is on.
class KestDestroyOnFeatureEnabled final : public KestDestroyOnFeature {
public:
    KestDestroyOnFeatureEnabled() : KestDestroyOnFeature(true) {}
};

}  // namespace Scripts::KEST
