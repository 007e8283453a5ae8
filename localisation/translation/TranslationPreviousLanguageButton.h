#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
}

namespace Scripts::Translation {

class ITranslationService;

// Steps to the table's previous language on every click.
class TranslationPreviousLanguageButton final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(ITranslationService& translationService) { _translationService = &translationService; }

    void OnButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ITranslationService* _translationService = nullptr;
    Engine::Button* _buttonCached = nullptr;
    Engine::EventHandlerId _clickId = 0;
};

}  // namespace Scripts::Translation
