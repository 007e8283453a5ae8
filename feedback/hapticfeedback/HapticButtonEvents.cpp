/*
 * Holds the two haptic button events and hands out subscribe-only views, while raising goes
 * through the Raise functions.
 */
#include "feedback/hapticfeedback/HapticButtonEvents.h"

namespace Scripts::HapticFeedback {

namespace {
// A local static is built on first use, so a listener may subscribe before any button exists and
// static initialisation order does not matter.
Engine::Event<>& RequestHapticFeedbackEvent() {
    static Engine::Event<> event;
    return event;
}
Engine::Event<bool>& HapticsToggledEvent() {
    static Engine::Event<bool> event;
    return event;
}
}  // namespace

Engine::EventView<> HapticButtonEvents::RequestHapticFeedback() {
    return RequestHapticFeedbackEvent();
}

Engine::EventView<bool> HapticButtonEvents::HapticsToggled() {
    return HapticsToggledEvent();
}

void HapticButtonEvents::RaiseRequestHapticFeedback() {
    RequestHapticFeedbackEvent().Raise();
}

void HapticButtonEvents::RaiseHapticsToggled(bool value) {
    HapticsToggledEvent().Raise(value);
}

}  // namespace Scripts::HapticFeedback
