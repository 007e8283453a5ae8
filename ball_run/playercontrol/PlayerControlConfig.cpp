#include "ball_run/playercontrol/PlayerControlConfig.h"

namespace Scripts::PlayerControl {

void PlayerControlConfig::OnLoaded(const ErrorSink& error) {
    // The knob is reported as a fraction of this radius.
    if (!(joystickSize > 0.0f))
        error("joystickSize", "expected a radius greater than 0");
    if (!(keyboardTurnSpeed >= 0.0f) || keyboardTurnSpeed > 3600.0f)
        error("keyboardTurnSpeed", "expected degrees per second from 0 to 3600");
}

}  // namespace Scripts::PlayerControl
