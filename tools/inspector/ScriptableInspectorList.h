#pragma once

#include "platform/assets/Prefab.h"
#include "platform/scene/Component.h"
#include "tools/inspector/ScriptableInspectorConfig.h"
#include "tools/inspector/ScriptableInspectorFieldWidget.h"
#include "tools/inspector/ScriptableInspectorNameWidget.h"

namespace Scripts::Tools {

// The inspector's content: for every listed config asset a heading, then one row per described
// field, built once on the first frame.
class ScriptableInspectorList final : public Engine::Component {
public:
    ScriptableInspectorConfig* scriptableInspectorConfig = nullptr;
    Engine::Prefab<ScriptableInspectorNameWidget> namePrefab;
    Engine::Prefab<ScriptableInspectorFieldWidget> fieldPrefab;

    template <class V>
    void Describe(V& v) {
        v.Field("scriptableInspectorConfig", scriptableInspectorConfig);
        v.Field("namePrefab", namePrefab);
        v.Field("fieldPrefab", fieldPrefab);
    }

    // Creates the headings and rows under the list, assets and fields in order.
    void DrawFields();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Transform* _transformCached = nullptr;
};

}  // namespace Scripts::Tools
