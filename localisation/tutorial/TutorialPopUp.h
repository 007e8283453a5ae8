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

// The tutorial's short pop-up text.
class TutorialPopUp final : public Engine::Component {
public:
    Engine::Text* _label = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("_label", _label);
    }

    void Construct(ITutorialService& tutorialService);
    // Sets the label, then opens the pop-up's window.
    void Show(const std::string& text);
    // Closes the window when it is open.
    void Close();

private:
    UI::Window* _windowCached = nullptr;
};

}  // namespace Scripts::Tutorial
