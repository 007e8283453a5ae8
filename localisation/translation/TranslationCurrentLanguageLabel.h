/*
 * Shows the text of the code LANGUAGE_NAME, which each language column can fill with its own name.
 */
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Text;
}

namespace Scripts::Translation {

class ITranslationService;

// Names the current language in that language, from the moment it is created.
class TranslationCurrentLanguageLabel final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    // Must run before Awake, which uses the service at once to subscribe and to read the current
    // language.
    void Construct(ITranslationService& translationService) { _translationService = &translationService; }

    // The argument is ignored; the name is looked up through the service.
    void OnLanguageChanged(const std::string& languageCode);
    void UpdateLanguageLabel(const std::string& languageName);

protected:
    void Awake() override;

private:
    ITranslationService* _translationService = nullptr;
    Engine::Text* _label = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Translation
