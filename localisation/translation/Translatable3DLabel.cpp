#include "localisation/translation/Translatable3DLabel.h"

#include "localisation/translation/ITranslationService.h"
#include "platform/graphics/TextMesh.h"

namespace Scripts::Translation {

void Translatable3DLabel::Awake() {
    _label = GetComponent<Engine::TextMesh>();
    _connections.Add(_translationService->OnLanguageChanged(),
                     [this](const std::string& code) { OnLanguageChanged(code); });
}

void Translatable3DLabel::Start() {
    if (updateOnStart)
        OnLanguageChanged(_translationService->CurrentLanguageId());
}

void Translatable3DLabel::OnLanguageChanged(const std::string&) {
    if (_label)
        _label->text = _translationService->GetTranslatedString(translationCode);
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void Translatable3DLabel::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::Translation
