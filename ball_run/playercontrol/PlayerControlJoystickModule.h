#pragma once

#include "ball_run/playercontrol/PlayerControlConfig.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"

namespace Scripts::PlayerControl {

// A virtual joystick under the finger: the knob moves with the finger during a press, is clamped to
// a circle of joystickSize screen heights, and keeps its place between presses.
class PlayerControlJoystickModule final {
public:
    explicit PlayerControlJoystickModule(const PlayerControlConfig& config) : _config(config) {}

    // A press began (always (0, 0, 0)).
    Engine::EventView<Engine::Vector3> OnJoystickStarted() { return _onJoystickStarted; }
    // Every frame the pointer is held: the knob as a fraction of its range, length at most 1.
    Engine::EventView<Engine::Vector3> OnJoystick() { return _onJoystick; }
    // The press ended (always (0, 0, 0)).
    Engine::EventView<Engine::Vector3> OnJoystickEnded() { return _onJoystickEnded; }

    // Reads the pointer once.
    void Tick();
    // Turns the knob round its circle by degrees (positive: from the bottom towards the right, as a
    // finger sliding right moves it), at full range, and reports it as a held press does.
    void Turn(float degrees);
    // A frame the joystick may not move (play paused, or the press is the UI's): the knob stays,
    // and a press that goes on is measured from where the finger is now, so the knob does not jump
    // when the joystick may move again.
    void Hold();
    // Puts the knob back at the bottom, (0, -1, 0); a press held now is measured from here.
    void ResetJoystickVector();

    const Engine::Vector3& joystickVector() const { return _joystickVector; }
    // The knob's range in screen heights: joystickSize times the steering assist.
    float Range() const;

    // knob shortened to size when it is longer; a press starts from this, so the resting knob, which
    // lies beyond the range, steers from the first press as any later press does.
    static Engine::Vector3 KnobInRange(const Engine::Vector3& knob, float size);

private:
    static constexpr Engine::Vector3 kRestingKnob{0.0f, -1.0f, 0.0f};  // screen heights

    Engine::Event<Engine::Vector3> _onJoystickStarted;
    Engine::Event<Engine::Vector3> _onJoystick;
    Engine::Event<Engine::Vector3> _onJoystickEnded;
    const PlayerControlConfig& _config;
    Engine::Vector3 _previousTouchPosition;
    Engine::Vector3 _joystickVector = kRestingKnob;
    Engine::Vector3 _startJoystickVector = kRestingKnob;
};

}  // namespace Scripts::PlayerControl
