#include "localisation/translation/TranslatableUILabel.h"

#include "localisation/translation/ITranslationService.h"
#include "platform/ui/Text.h"

namespace Scripts::Translation {

void TranslatableUILabel::Awake() {
    _label = GetComponent<Engine::Text>();
    _connections.Add(_translationService->OnLanguageChanged(),
                     [this](const std::string& code) { OnLanguageChanged(code); });
    // The start language was chosen before any label existed: take it now rather than keep the
    // text authored in the scene until the player next changes language.
    OnLanguageChanged(_translationService->CurrentLanguageId());
}

void TranslatableUILabel::OnLanguageChanged(const std::string&) {
    if (_label)
        _label->SetText(_translationService->GetTranslatedString(translationCode));
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void TranslatableUILabel::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::Translation
