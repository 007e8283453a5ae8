/*
 * Ties a button and its label to one assist setting. A click only writes the setting, and the
 * label is redrawn from the Changed event, so it also follows changes made elsewhere. Construct
 * must run before Awake, which subscribes to language changes only if the service is already set.
 */
#include "ui/ui/AssistButton.h"

#include "localisation/translation/ITranslationService.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Scripts::UI {

using Assists::AssistSettings;

void AssistButton::Construct(Translation::ITranslationService& translationService) {
    _translationService = &translationService;
}

void AssistButton::Awake() {
    // An unknown name leaves the row inert: Awake subscribes to nothing and the label keeps the
    // text it has.
    _known = AssistSettings::FromName(assist, _assist);
    if (!_known) {
        Engine::Log::Warning("AssistButton: no assist named \"" + assist + "\" on " + gameObject().Path());
        return;
    }
    if (auto* button = GetComponent<Engine::Button>())
        _connections.Add(button->onClick,
                         [this] { AssistSettings::Set(_assist, AssistSettings::Next(_assist)); });
    _connections.Add(AssistSettings::Changed(), [this](Assists::Assist) { Refresh(); });
    if (_translationService)
        _connections.Add(_translationService->OnLanguageChanged(), [this](const std::string&) { Refresh(); });
    Refresh();
}

void AssistButton::OnDestroy() {
    _connections.Clear();
}

std::string AssistButton::LabelText() const {
    const auto translate = [this](const std::string& code) {
        return _translationService ? _translationService->GetTranslatedString(code) : code;
    };
    // A switch reads any value but 0 as on; other assists show the number, so 85 gives "85%".
    // Without a translation service the codes themselves are shown.
    const int value = AssistSettings::Get(_assist);
    const std::string shown = AssistSettings::IsSwitch(_assist)
                                  ? translate(value ? "ASSIST_ON" : "ASSIST_OFF")
                                  : std::to_string(value) + "%";
    return translate(nameCode) + ": " + shown;
}

void AssistButton::Refresh() {
    if (label && _known)
        label->text = LabelText();
}

}  // namespace Scripts::UI
