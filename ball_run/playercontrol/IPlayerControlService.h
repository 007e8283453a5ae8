#pragma once

#include "platform/core/Event.h"

namespace Scripts::PlayerControl {

class PlayerControlDragModule;
class PlayerControlJoystickModule;

// The player's finger and keys, turned into events once per frame.
class IPlayerControlService {
public:
    virtual ~IPlayerControlService() = default;
    // A handled physical key went down (key code; Escape is 27).
    virtual Engine::EventView<int> OnPhysicalButtonPressed() = 0;
    virtual PlayerControlDragModule& DragModule() = 0;
    virtual PlayerControlJoystickModule& JoystickModule() = 0;
    virtual bool PlayerControlsEnabled() const = 0;
};

}  // namespace Scripts::PlayerControl
