#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class TextMesh;
}

namespace Scripts::Translation {

class ITranslationService;

// A label standing in the 3D scene showing one translation code; with updateOnStart it takes the
// current language on its first frame, otherwise at the next language change.
class Translatable3DLabel final : public Engine::Component {
public:
    std::string translationCode;
    bool updateOnStart = false;

    template <class V>
    void Describe(V& v) {
        v.Field("translationCode", translationCode);
        v.Field("updateOnStart", updateOnStart);
    }
    void Construct(ITranslationService& translationService) { _translationService = &translationService; }

    void OnLanguageChanged(const std::string& languageCode);

protected:
    void Awake() override;
    void Start() override;

private:
    ITranslationService* _translationService = nullptr;
    Engine::TextMesh* _label = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Translation
