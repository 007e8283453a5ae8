#pragma once

#include "platform/core/Event.h"

namespace Scripts::HapticFeedback {

// The class-level events of the two haptic buttons, raised by the button components.
class HapticButtonEvents final {
public:
    // HapticFeedbackButton.RequestHapticFeedback: a haptic button was pressed.
    static Engine::Event<>& RequestHapticFeedback();
    // ToggleHapticsButton.HapticsToggled: the settings switch now reads this value.
    static Engine::Event<bool>& HapticsToggled();
};

}  // namespace Scripts::HapticFeedback
