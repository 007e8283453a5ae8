#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
}

namespace Scripts::Translation {

class ITranslationService;

// A button on the same object that steps through the table's languages on every click.
class TranslationLanguageButton : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(ITranslationService& translationService) { _translationService = &translationService; }

    virtual void OnButtonClicked() = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

    ITranslationService* _translationService = nullptr;

private:
    Engine::Button* _buttonCached = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Translation
