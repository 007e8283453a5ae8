#include "feedback/hapticfeedback/HapticButtonEvents.h"

namespace Scripts::HapticFeedback {

Engine::Event<>& HapticButtonEvents::RequestHapticFeedback() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<bool>& HapticButtonEvents::HapticsToggled() {
    static Engine::Event<bool> event;
    return event;
}

}  // namespace Scripts::HapticFeedback
