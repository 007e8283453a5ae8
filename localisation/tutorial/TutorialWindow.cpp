#include "localisation/tutorial/TutorialWindow.h"

#include "localisation/translation/DeviceText.h"
#include "localisation/translation/ITranslationService.h"
#include "localisation/tutorial/ITutorialService.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/ui/Window.h"

namespace Scripts::Tutorial {

void TutorialWindow::Construct(ITutorialService& tutorialService,
                               Translation::ITranslationService& translationService) {
    _translationService = &translationService;
    _windowCached = GetComponent<UI::Window>();
    tutorialService.RegisterWindow(*this);
}

void TutorialWindow::Show(const std::string& title, const std::string& body, const Engine::SpriteRef& icon) {
    if (_title)
        _title->SetText(_translationService ? _translationService->GetTranslatedString(title) : title);
    _bodyCode = body;
    ShowBody();
    if (_icon)
        _icon->sprite = icon;
    if (_windowCached)
        _windowCached->Open();
}

void TutorialWindow::ShowBody() {
    _bodyDevice = Engine::Input::lastDevice();
    if (_body)
        _body->SetText(_translationService
                           ? Translation::TranslateForDevice(*_translationService, _bodyCode, _bodyDevice)
                           : _bodyCode);
}

void TutorialWindow::Update() {
    // A player who picks up another device while the card shows reads about that one.
    if (_windowCached && _windowCached->IsOpened() && Engine::Input::lastDevice() != _bodyDevice)
        ShowBody();
}

void TutorialWindow::Close() {
    // Closing a closed window would restart its fade-out from opaque: a flash of a step that was
    // ended before it showed.
    if (_windowCached && _windowCached->IsOpened())
        _windowCached->Close();
}

}  // namespace Scripts::Tutorial
