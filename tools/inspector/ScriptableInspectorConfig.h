#pragma once

#include <vector>

#include "platform/assets/Asset.h"

namespace Scripts::Tools {

// The config assets the inspector lists, in order.
class ScriptableInspectorConfig final : public Engine::Asset {
public:
    std::vector<Engine::Asset*> configs;

    template <class V>
    void Describe(V& v) {
        v.Field("configs", configs);
    }
};

}  // namespace Scripts::Tools
