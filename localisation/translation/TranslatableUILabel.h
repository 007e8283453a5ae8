#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Text;
}

namespace Scripts::Translation {

class ITranslationService;

// A UI label showing the text of one translation code in the current language, from the moment it
// is created and after every language change.
class TranslatableUILabel final : public Engine::Component {
public:
    std::string translationCode;

    template <class V>
    void Describe(V& v) {
        v.Field("translationCode", translationCode);
    }
    void Construct(ITranslationService& translationService) { _translationService = &translationService; }

    void OnLanguageChanged(const std::string& languageCode);

protected:
    void Awake() override;

private:
    ITranslationService* _translationService = nullptr;
    Engine::Text* _label = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Translation
