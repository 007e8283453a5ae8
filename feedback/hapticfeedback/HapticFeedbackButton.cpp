/*
 * Forwards clicks of the button on the same object to the shared haptic event.
 */
#include "feedback/hapticfeedback/HapticFeedbackButton.h"

#include "feedback/hapticfeedback/HapticButtonEvents.h"
#include "platform/ui/Button.h"

namespace Scripts::HapticFeedback {

Engine::EventView<> HapticFeedbackButton::RequestHapticFeedback() {
    return HapticButtonEvents::RequestHapticFeedback();
}

void HapticFeedbackButton::Awake() {
    _button = GetComponent<Engine::Button>();
    if (_button)
        _connections.Add(_button->onClick, [] { HapticButtonEvents::RaiseRequestHapticFeedback(); });
}

// Drops the click subscription with the component; an object without a button never had one.
void HapticFeedbackButton::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::HapticFeedback
