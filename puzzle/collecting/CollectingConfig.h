#pragma once

#include "platform/assets/Asset.h"

namespace Scripts::Collecting {

// Reach of the ball for picking up tiles.
class CollectingConfig final : public Engine::Asset {
public:
    float collectDistance = 1.0f;  // squared world units: 4 means a reach of 2 units

    template <class V>
    void Describe(V& v) {
        v.Field("collectDistance", collectDistance);
    }
};

}  // namespace Scripts::Collecting
