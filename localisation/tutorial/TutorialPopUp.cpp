#include "localisation/tutorial/TutorialPopUp.h"

#include "localisation/translation/DeviceText.h"
#include "localisation/translation/ITranslationService.h"
#include "localisation/tutorial/ITutorialService.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "shared/ui/Window.h"

namespace Scripts::Tutorial {

void TutorialPopUp::Construct(ITutorialService& tutorialService,
                              Translation::ITranslationService& translationService) {
    _translationService = &translationService;
    _windowCached = GetComponent<UI::Window>();
    tutorialService.RegisterPopUp(*this);
}

void TutorialPopUp::Show(const std::string& text) {
    if (_label)
        _label->SetText(_translationService ? Translation::TranslateForDevice(*_translationService, text,
                                                                              Engine::Input::lastDevice())
                                            : text);
    if (_windowCached)
        _windowCached->Open();
}

void TutorialPopUp::Close() {
    // Closing a closed window would restart its fade-out from opaque: a flash of a step that was
    // ended before it showed.
    if (_windowCached && _windowCached->IsOpened())
        _windowCached->Close();
}

}  // namespace Scripts::Tutorial
