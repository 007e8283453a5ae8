/*
 * Owns the three tick events and separates their two sides: services subscribe through the
 * interface, while the controller raises them through the Dispatch methods.
 */
#pragma once

#include "frame/gameloop/IPlayerLoop.h"

namespace Scripts::GameLoop {

class PlayerLoop final : public IPlayerLoop {
public:
    Engine::EventView<> OnUpdateTick() override { return _onUpdateTick; }
    Engine::EventView<> OnLateTick() override { return _onLateTick; }
    Engine::EventView<> OnFixedTick() override { return _onFixedTick; }

    // Creates the "PlayerLoop" scene object whose controller drives the ticks.
    void Construct();
    // Subscribers run inside this call, so their work is part of the controller's frame callback.
    void DispatchUpdateTick() { _onUpdateTick.Raise(); }
    void DispatchLateTick() { _onLateTick.Raise(); }
    void DispatchFixedTick() { _onFixedTick.Raise(); }

private:
    Engine::Event<> _onUpdateTick;
    Engine::Event<> _onLateTick;
    Engine::Event<> _onFixedTick;
};

}  // namespace Scripts::GameLoop
