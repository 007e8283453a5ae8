#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Scripts::Tools {

// The heading row of one config asset in the inspector list.
class ScriptableInspectorNameWidget final : public Engine::Component {
public:
    template <class V>
    void Describe(V& v) {
        v.Field("_label", _label);
    }

    // Shows the asset's name.
    void SetUp(const std::string& name);
    Engine::Text* label() const { return _label; }

private:
    Engine::Text* _label = nullptr;
};

}  // namespace Scripts::Tools
