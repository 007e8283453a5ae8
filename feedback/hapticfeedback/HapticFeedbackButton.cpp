#include "feedback/hapticfeedback/HapticFeedbackButton.h"

#include "feedback/hapticfeedback/HapticButtonEvents.h"
#include "platform/ui/Button.h"

namespace Scripts::HapticFeedback {

Engine::Event<>& HapticFeedbackButton::RequestHapticFeedback() {
    return HapticButtonEvents::RequestHapticFeedback();
}

void HapticFeedbackButton::Awake() {
    _button = GetComponent<Engine::Button>();
    if (_button)
        _clickId = _button->onClick.Add([] { RequestHapticFeedback().Raise(); });
}

void HapticFeedbackButton::OnDestroy() {
    if (_button && _clickId != 0)
        _button->onClick.Remove(_clickId);
    _clickId = 0;
}

}  // namespace Scripts::HapticFeedback
