#pragma once

#include "platform/assets/Asset.h"

namespace Scripts::HolderSorting {

// Kept for the designers' inspector; the regrouping itself has no tuning.
class HolderSortingConfig final : public Engine::Asset {
public:
    float sortingSpeed = 5.0f;

    template <class V>
    void Describe(V& v) {
        v.Field("sortingSpeed", sortingSpeed);
    }
};

}  // namespace Scripts::HolderSorting
