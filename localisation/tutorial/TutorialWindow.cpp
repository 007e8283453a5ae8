#include "localisation/tutorial/TutorialWindow.h"

#include "localisation/translation/ITranslationService.h"
#include "localisation/tutorial/ITutorialService.h"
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
    if (_body)
        _body->SetText(_translationService ? _translationService->GetTranslatedString(body) : body);
    if (_icon)
        _icon->sprite = icon;
    if (_windowCached)
        _windowCached->Open();
}

void TutorialWindow::Close() {
    // Closing a closed window would restart its fade-out from opaque: a flash of a step that was
    // ended before it showed.
    if (_windowCached && _windowCached->IsOpened())
        _windowCached->Close();
}

}  // namespace Scripts::Tutorial
