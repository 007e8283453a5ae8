#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/ui/UiBehaviour.h"

namespace Engine {

class Text;

// A one-line text input. A tap focuses it; while focused it takes the frame's typed text
// (Input::inputString(), control characters dropped) and the Backspace key (which removes one whole
// UTF-8 code point); Return, Escape or a press anywhere else ends the edit. textComponent shows
// the text; placeholder is shown only while the text is empty.
class InputField final : public UiBehaviour, public IPointerHandler {
public:
    std::string text;
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    bool interactable = true;
    int characterLimit = 0;  // most code points kept; 0: no limit

    Event<const std::string&> onValueChanged;  // every edit, keystroke by keystroke
    Event<const std::string&> onEndEdit;       // the edit ended (Return, Escape, a press elsewhere)

    template <class V>
    void Describe(V& v) {
        v.Field("text", text);
        v.Field("textComponent", textComponent);
        v.Field("placeholder", placeholder);
        v.Field("interactable", interactable);
        v.Field("characterLimit", characterLimit);
    }

    // Sets the text and raises onValueChanged when it differs.
    void SetText(const std::string& value);
    // Sets the text without raising anything (to show a value that came from elsewhere).
    void SetTextWithoutNotify(const std::string& value);
    bool IsInteractable() const;
    bool isFocused() const;
    // Focuses the field (when interactable); the field focused before ends its edit.
    void ActivateInputField();
    // Ends the edit if focused, raising onEndEdit.
    void DeactivateInputField();
    // The focused field, if any.
    static InputField* Focused();

    void OnPointerClick(const PointerEventData&) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void RefreshView();
};

}  // namespace Engine
