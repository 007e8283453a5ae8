#include "tools/inspector/ScriptableInspectorFieldWidget.h"

#include "platform/assets/Asset.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Scripts::Tools {

namespace {
// Field offsets count from the start of the described (most derived) object.
void* DescribedObject(Engine::Asset& asset) {
    return dynamic_cast<void*>(&asset);
}
}  // namespace

void ScriptableInspectorFieldWidget::Awake() {
    if (!field)
        return;
    _subscribedField = field;
    _connections.Add(field->onValueChanged, [this](const std::string& text) { OnValueChanged(text); });
}

void ScriptableInspectorFieldWidget::OnDestroy() {
    _connections.Clear();
    _subscribedField = nullptr;
}

void ScriptableInspectorFieldWidget::SetUp(const Engine::FieldInfo& targetField,
                                           Engine::Asset& targetObject) {
    _targetField = &targetField;
    _targetObject = &targetObject;
    _converter = &Engine::FieldTextConverterFor(targetField);
    if (label)
        label->SetText(targetField.name);
    if (field)
        field->SetTextWithoutNotify(
            _converter->toText(targetField, targetField.At(DescribedObject(targetObject))));
}

void ScriptableInspectorFieldWidget::OnValueChanged(const std::string& newValue) {
    if (!_targetField || !_targetObject || !_converter || !_converter->CanParse())
        return;
    // A text that does not convert (a half-typed number, say) leaves the last good value in place.
    _converter->fromText(*_targetField, _targetField->At(DescribedObject(*_targetObject)), newValue);
}

}  // namespace Scripts::Tools
