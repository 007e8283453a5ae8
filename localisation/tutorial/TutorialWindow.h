#pragma once

#include <string>

#include "platform/assets/Resources.h"
#include "platform/input/InputState.h"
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
// codes, shown in the player's language; the body speaks of the device the player last pressed
// (its row in the table, see TranslateForDevice) and follows a change of device while it shows.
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

protected:
    void Update() override;

private:
    void ShowBody();

    UI::Window* _windowCached = nullptr;
    std::string _bodyCode;
    Engine::InputDevice _bodyDevice = Engine::InputDevice::Touch;
    Translation::ITranslationService* _translationService = nullptr;
};

}  // namespace Scripts::Tutorial
