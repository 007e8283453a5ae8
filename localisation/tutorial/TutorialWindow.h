#pragma once

#include <string>

#include "platform/assets/Resources.h"
#include "platform/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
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

// The tutorial's window: a title, a body text and a picture. Titles and bodies are translation
// codes, shown in the player's language.
class TutorialWindow final : public Engine::Component {
public:
    Engine::Text* _title = nullptr;
    Engine::Text* _body = nullptr;
    Engine::Image* _icon = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("_title", _title);
        v.Field("_body", _body);
        v.Field("_icon", _icon);
    }

    void Construct(ITutorialService& tutorialService, Translation::ITranslationService& translationService);
    // Sets both labels and the picture, then opens the window.
    void Show(const std::string& title, const std::string& body, const Engine::SpriteRef& icon);
    // Closes the window when it is open.
    void Close();

private:
    UI::Window* _windowCached = nullptr;
    Translation::ITranslationService* _translationService = nullptr;
};

}  // namespace Scripts::Tutorial
