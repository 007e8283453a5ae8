#include "localisation/translation/TranslationCurrentLanguageLabel.h"

#include "localisation/translation/ITranslationService.h"
#include "platform/ui/Text.h"

namespace Scripts::Translation {

void TranslationCurrentLanguageLabel::Awake() {
    _label = GetComponent<Engine::Text>();
    _connections.Add(_translationService->OnLanguageChanged(),
                     [this](const std::string& code) { OnLanguageChanged(code); });
    // The start language was chosen before this label existed.
    OnLanguageChanged(_translationService->CurrentLanguageId());
}

void TranslationCurrentLanguageLabel::OnLanguageChanged(const std::string&) {
    UpdateLanguageLabel(_translationService->GetTranslatedString("LANGUAGE_NAME"));
}

void TranslationCurrentLanguageLabel::UpdateLanguageLabel(const std::string& languageName) {
    if (_label)
        _label->SetText(languageName);
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void TranslationCurrentLanguageLabel::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::Translation
