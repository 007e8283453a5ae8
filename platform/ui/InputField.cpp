/*
 * Edits one line of text from the frame's keys, for the one field that a shared static handle
 * records as focused. A click takes the focus, Update applies keys while it is held, and every way
 * of ending the edit goes through DeactivateInputField. Edits refresh the labels before raising
 * onValueChanged, so listeners find the view up to date.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Utf8.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Engine {
namespace {
Handle<InputField>& FocusedHandle() {
    static Handle<InputField> focused;
    return focused;
}
}  // namespace

InputField* InputField::Focused() {
    return FocusedHandle().Get();
}

bool InputField::isFocused() const {
    return FocusedHandle().Get() == this;
}

bool InputField::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void InputField::SetText(const std::string& value) {
    if (value == text)
        return;
    text = value;
    RefreshView();
    onValueChanged.Raise(text);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text = value;
    RefreshView();
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || isFocused())
        return;
    // The other field ends its edit first, so its onEndEdit listeners run before this field holds
    // the focus.
    if (InputField* other = Focused())
        other->DeactivateInputField();
    FocusedHandle() = Handle<InputField>(this);
}

void InputField::DeactivateInputField() {
    if (!isFocused())
        return;
    // Cleared before the event, so a listener that calls DeactivateInputField again returns early
    // instead of raising onEndEdit twice.
    FocusedHandle() = nullptr;
    onEndEdit.Raise(text);
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::Start() {
    RefreshView();
}

void InputField::Update() {
    if (!isFocused())
        return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Edits in place; no copy of the text, so an idle focused field costs nothing.
    bool changed = Input::GetKeyDown(KeyCode::Backspace) && Utf8::PopBack(text);
    // Measured after Backspace: deleting one character and typing another in the same frame still
    // counts, through the flag.
    const std::size_t length = text.size();
    Utf8::AppendPrintable(text, Input::inputString());
    changed = changed || text.size() != length;
    // Cuts from the end: with a limit of 5, "abcd" plus typed "xyz" becomes "abcdx".
    if (characterLimit > 0)
        while (Utf8::CodePointCount(text) > static_cast<std::size_t>(characterLimit))
            changed = Utf8::PopBack(text) || changed;
    if (changed) {
        RefreshView();
        onValueChanged.Raise(text);
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape))
        DeactivateInputField();
}

void InputField::OnDisable() {
    if (isFocused())
        DeactivateInputField();
}

void InputField::RefreshView() {
    if (textComponent)
        textComponent->text = text;
    if (placeholder)
        placeholder->SetEnabled(text.empty());
}

}  // namespace Engine
