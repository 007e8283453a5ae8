#include "frame/gameloop/PlayerLoopInstaller.h"

#include "frame/gameloop/PlayerLoop.h"
#include "platform/container/Container.h"

namespace Scripts::GameLoop {

void PlayerLoopInstaller::InstallBindings(Platform::Container& container) {
    container.Bind<IPlayerLoop, PlayerLoop>(Platform::Creation::Eager);
}

}  // namespace Scripts::GameLoop
