#include "localisation/tutorial/FinishTutorialButton.h"

#include "localisation/tutorial/ITutorialService.h"
#include "platform/ui/Button.h"

namespace Scripts::Tutorial {

void FinishTutorialButton::Construct(ITutorialService& tutorialService) {
    _tutorialService = &tutorialService;
    _button = GetComponent<Engine::Button>();
    if (_button)
        _clickId = _button->onClick.Add([this] { _tutorialService->EndTutorial(); });
}

void FinishTutorialButton::OnDestroy() {
    if (_button && _clickId)
        _button->onClick.Remove(_clickId);
    _clickId = 0;
}

}  // namespace Scripts::Tutorial
