/*
 * Binds the recorder with eager creation, so its subscriptions need no other service to ask for
 * it.
 */
#include "tools/trace/TraceInstaller.h"

#include "platform/container/Container.h"
#include "tools/trace/TraceRecorder.h"

namespace Scripts::Tools {

void TraceInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<TraceRecorder>(Engine::Creation::Eager);
}

}  // namespace Scripts::Tools
