#pragma once

#include "frame/gameloop/IPlayerLoop.h"

namespace Scripts::GameLoop {

class PlayerLoop final : public IPlayerLoop {
public:
    Platform::Event<>& OnUpdateTick() override { return _onUpdateTick; }
    Platform::Event<>& OnLateTick() override { return _onLateTick; }
    Platform::Event<>& OnFixedTick() override { return _onFixedTick; }

    // Creates the "PlayerLoop" scene object whose controller drives the ticks.
    void Construct();
    void DispatchUpdateTick() { _onUpdateTick.Raise(); }
    void DispatchLateTick() { _onLateTick.Raise(); }
    void DispatchFixedTick() { _onFixedTick.Raise(); }

private:
    Platform::Event<> _onUpdateTick;
    Platform::Event<> _onLateTick;
    Platform::Event<> _onFixedTick;
};

}  // namespace Scripts::GameLoop
