#include "localisation/tutorial/TutorialPopUp.h"

#include "localisation/tutorial/ITutorialService.h"
#include "platform/ui/Text.h"
#include "ui/ui/Window.h"

namespace Scripts::Tutorial {

void TutorialPopUp::Construct(ITutorialService& tutorialService) {
    _windowCached = GetComponent<UI::Window>();
    tutorialService.RegisterPopUp(*this);
}

void TutorialPopUp::Show(const std::string& text) {
    if (_label)
        _label->SetText(text);
    if (_windowCached)
        _windowCached->Open();
}

void TutorialPopUp::Close() {
    if (_windowCached)
        _windowCached->Close();
}

}  // namespace Scripts::Tutorial
