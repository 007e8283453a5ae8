/*
 * Turns the pointer's press into start, move and end events, measuring movement from a stored
 * position that Tick and Hold both advance.
 */
#include "ball_run/playercontrol/PlayerControlDragModule.h"

#include "platform/input/Input.h"

namespace Scripts::PlayerControl {

using Engine::Input;
using Engine::Vector3;

void PlayerControlDragModule::Tick() {
    if (Input::GetMouseButtonDown(0)) {
        _onDragStarted.Raise(Vector3::Zero());
        _previousTouchPosition = Input::mousePosition();
    } else if (Input::GetMouseButton(0)) {
        const float height = static_cast<float>(Engine::Screen::height());
        const Vector3 position = Input::mousePosition();
        // With amplitude 1, a 108 pixel slide on a 1080 pixel high screen gives 0.1; a zero height
        // reports no movement instead of dividing by it.
        const Vector3 delta = height > 0.0f
                                  ? (position - _previousTouchPosition) * _config.dragAmplitude / height
                                  : Vector3::Zero();
        _onDrag.Raise(delta);
        _previousTouchPosition = position;
    } else if (Input::GetMouseButtonUp(0)) {
        _onDragEnded.Raise(Vector3::Zero());
        _previousTouchPosition = Input::mousePosition();
    }
}

void PlayerControlDragModule::Hold() {
    // Without this, the next Tick would report all movement made during the hold as one jump.
    if (Input::GetMouseButton(0))
        _previousTouchPosition = Input::mousePosition();
}

}  // namespace Scripts::PlayerControl
