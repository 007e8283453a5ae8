#pragma once

#include "publisher/kest/KestDestroyOnFeature.h"

namespace Scripts::KEST {

// Removes its own scene object on its first frame when the feature is off.
class KestDestroyOnFeatureDisabled final : public KestDestroyOnFeature {
public:
    KestDestroyOnFeatureDisabled() : KestDestroyOnFeature(false) {}
};

}  // namespace Scripts::KEST
