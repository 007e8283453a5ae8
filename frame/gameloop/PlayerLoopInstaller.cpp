/*
 * Binds the loop eagerly, so its driving scene object is created without waiting for a request.
 */
#include "frame/gameloop/PlayerLoopInstaller.h"

#include "frame/gameloop/PlayerLoop.h"
#include "platform/container/Container.h"

namespace Scripts::GameLoop {

void PlayerLoopInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<IPlayerLoop, PlayerLoop>(Engine::Creation::Eager);
}

}  // namespace Scripts::GameLoop
