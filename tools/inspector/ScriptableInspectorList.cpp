/*
 * Walks the config's assets and turns each into a heading and rows, finding the fields through the
 * type registry. Awake has to run before DrawFields, because everything is parented to the
 * transform cached there.
 */
#include "tools/inspector/ScriptableInspectorList.h"

#include <typeinfo>

#include "platform/reflect/TypeRegistry.h"

namespace Scripts::Tools {

void ScriptableInspectorList::Awake() {
    _transformCached = &transform();
}

void ScriptableInspectorList::Start() {
    DrawFields();
}

// Nothing removes earlier rows, so a second call appends a second full set.
void ScriptableInspectorList::DrawFields() {
    if (!scriptableInspectorConfig)
        return;
    const auto& registry = Engine::TypeRegistry::Instance();
    for (Engine::Asset* asset : scriptableInspectorConfig->configs) {
        if (!asset)
            continue;
        if (ScriptableInspectorNameWidget* heading = namePrefab.Instantiate(_transformCached))
            heading->SetUp(asset->name());
        // The one description of the asset's type (the same that loaded it from data).
        const Engine::TypeInfo* type = registry.Find(Engine::TypeRegistry::NameOf(typeid(*asset)));
        // An asset whose type is not registered keeps its heading but gets no rows.
        if (!type)
            continue;
        for (const Engine::FieldInfo& field : type->fields)
            if (ScriptableInspectorFieldWidget* row = fieldPrefab.Instantiate(_transformCached))
                row->SetUp(field, *asset);
    }
}

}  // namespace Scripts::Tools
