/*
 * Puts the ticks' driver into the scene. A world must be current when Construct() runs.
 */
#include "frame/gameloop/PlayerLoop.h"

#include "frame/gameloop/PlayerLoopController.h"
#include "platform/scene/World.h"

namespace Scripts::GameLoop {

void PlayerLoop::Construct() {
    Engine::GameObject* object = Engine::World::Current()->CreateObject("PlayerLoop");
    object->AddComponent<PlayerLoopController>()->Initialize(*this);
}

}  // namespace Scripts::GameLoop
