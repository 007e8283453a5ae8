#include "frame/kest/KestRemoteConfigEvents.h"

namespace Scripts::KEST {
namespace {
bool g_raised = false;
}

Engine::Event<bool>& KestRemoteConfigEvents::RemoteConfigLoaded() {
    static Engine::Event<bool> event;
    return event;
}

void KestRemoteConfigEvents::Raise(bool fromRemote) {
    g_raised = true;
    RemoteConfigLoaded().Raise(fromRemote);
}

bool KestRemoteConfigEvents::WasRaised() {
    return g_raised;
}

void KestRemoteConfigEvents::Reset() {
    g_raised = false;
}

}  // namespace Scripts::KEST
