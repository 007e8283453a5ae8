#pragma once

#include "ball_run/playercontrol/PlayerControlConfig.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"

namespace Scripts::PlayerControl {

// The finger's movement since the last frame, in screen heights times dragAmplitude.
class PlayerControlDragModule final {
public:
    explicit PlayerControlDragModule(const PlayerControlConfig& config) : _config(config) {}

    // A press began (always (0, 0, 0)).
    Engine::EventView<Engine::Vector3> OnDragStarted() { return _onDragStarted; }
    // Every frame the pointer is held: its movement since the previous frame.
    Engine::EventView<Engine::Vector3> OnDrag() { return _onDrag; }
    // The press ended (always (0, 0, 0)).
    Engine::EventView<Engine::Vector3> OnDragEnded() { return _onDragEnded; }

    // Reads the pointer once.
    void Tick();
    // A frame the drag may not report: a press that goes on is measured from here afterwards.
    void Hold();

private:
    Engine::Event<Engine::Vector3> _onDragStarted;
    Engine::Event<Engine::Vector3> _onDrag;
    Engine::Event<Engine::Vector3> _onDragEnded;
    const PlayerControlConfig& _config;
    Engine::Vector3 _previousTouchPosition;
};

}  // namespace Scripts::PlayerControl
