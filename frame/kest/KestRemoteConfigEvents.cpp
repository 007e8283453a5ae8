#include "frame/kest/KestRemoteConfigEvents.h"

#include <cstdint>

#include "platform/scene/World.h"

namespace Scripts::KEST {
namespace {
bool g_raised = false;
// The world whose game raised it (0: none current): a raise belongs to that game only.
std::uint64_t g_raisedIn = 0;

std::uint64_t CurrentWorld() {
    const Engine::World* world = Engine::World::Current();
    return world ? world->serial() : 0;
}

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
    g_raisedIn = CurrentWorld();
    RemoteConfigLoadedEvent().Raise(fromRemote);
}

bool KestRemoteConfigEvents::WasRaised() {
    return g_raised && g_raisedIn == CurrentWorld();
}

void KestRemoteConfigEvents::Reset() {
    g_raised = false;
}

}  // namespace Scripts::KEST
