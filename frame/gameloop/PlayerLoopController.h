#pragma once

#include "platform/scene/Component.h"

namespace Scripts::GameLoop {

class PlayerLoop;

// Turns the engine's frame callbacks into the loop's ticks.
class PlayerLoopController final : public Engine::Component {
public:
    void Initialize(PlayerLoop& playerLoop) { _playerLoop = &playerLoop; }

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    PlayerLoop* _playerLoop = nullptr;
};

}  // namespace Scripts::GameLoop
