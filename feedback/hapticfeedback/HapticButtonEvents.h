#pragma once

#include "platform/core/Event.h"

namespace Scripts::HapticFeedback {

// The class-level events of the two haptic buttons, raised by the button components.
class HapticButtonEvents final {
public:
    // HapticFeedbackButton.RequestHapticFeedback: a haptic button was pressed.
    static Engine::EventView<> RequestHapticFeedback();
    // ToggleHapticsButton.HapticsToggled: the settings switch now reads this value.
    static Engine::EventView<bool> HapticsToggled();

    // What the buttons call; the views above cannot raise.
    static void RaiseRequestHapticFeedback();
    static void RaiseHapticsToggled(bool value);
};

}  // namespace Scripts::HapticFeedback
