#include "frame/kest/KestRemoteConfigEvents.h"

namespace Scripts::KEST {
namespace {
bool g_raised = false;

Engine::Event<bool>& RemoteConfigLoadedEvent() {
    static Engine::Event<bool> event;
    return event;
}
}  // namespace

Engine::EventView<bool> KestRemoteConfigEvents::RemoteConfigLoaded() {
    return RemoteConfigLoadedEvent();
}

void KestRemoteConfigEvents::Raise(bool fromRemote) {
    g_raised = true;
    RemoteConfigLoadedEvent().Raise(fromRemote);
}

bool KestRemoteConfigEvents::WasRaised() {
    return g_raised;
}

void KestRemoteConfigEvents::Reset() {
    g_raised = false;
}

}  // namespace Scripts::KEST
