#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Engine {
class Text;
}
namespace Scripts::UI {
class Window;
}

namespace Scripts::Tutorial {

class ITutorialService;
}
namespace Scripts::Translation {
class ITranslationService;
}
namespace Scripts::Tutorial {

// The tutorial's short pop-up text: a translation code, shown in the player's language.
class TutorialPopUp final : public Engine::Component {
public:
    Engine::Text* _label = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("_label", _label);
    }

    void Construct(ITutorialService& tutorialService, Translation::ITranslationService& translationService);
    // Sets the label, then opens the pop-up's window.
    void Show(const std::string& text);
    // Closes the window when it is open.
    void Close();

private:
    UI::Window* _windowCached = nullptr;
    Translation::ITranslationService* _translationService = nullptr;
};

}  // namespace Scripts::Tutorial
