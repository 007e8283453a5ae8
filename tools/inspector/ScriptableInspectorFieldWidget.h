#pragma once

#include <string>

#include "platform/assets/Asset.h"
#include "platform/assets/FieldText.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Scripts::Tools {

// One row of the inspector list: a field's name and its value as editable text. Every edit is
// written straight into the loaded asset, so services that read the field see it at once.
class ScriptableInspectorFieldWidget final : public Engine::Component {
public:
    Engine::Text* label = nullptr;
    Engine::InputField* field = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("label", label);
        v.Field("field", field);
    }

    // Binds the row to a field of an asset and shows its current value without raising an edit.
    void SetUp(const Engine::FieldInfo& targetField, Engine::Asset& targetObject);
    // Converts the text and writes it into the field; a text that does not convert changes nothing.
    void OnValueChanged(const std::string& newValue);

    const Engine::FieldInfo* targetField() const { return _targetField; }
    Engine::Asset* targetObject() const { return _targetObject; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const Engine::FieldInfo* _targetField = nullptr;
    Engine::Asset* _targetObject = nullptr;
    const Engine::FieldTextConverter* _converter = nullptr;
    // The input subscribed to, weakly: it may be destroyed before this row.
    Engine::Handle<Engine::InputField> _subscribedField;
    Engine::Connections _connections;
};

}  // namespace Scripts::Tools
