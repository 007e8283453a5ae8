#pragma once

#include "platform/core/Event.h"

namespace Scripts::KEST {

// The class-level announcement that the remote feature flags are settled, with whether the
// publisher's fetch settled them. Also remembers that it happened, for listeners that subscribe late.
class KestRemoteConfigEvents final {
public:
    static Engine::EventView<bool> RemoteConfigLoaded();
    // Raises RemoteConfigLoaded and remembers that it was raised.
    static void Raise(bool fromRemote);
    // True once RemoteConfigLoaded has been raised in this run: for the current world's game (a
    // raise in an earlier game of the process does not count).
    static bool WasRaised();
    // Forgets the raise (a new run in the same process: tests).
    static void Reset();
};

}  // namespace Scripts::KEST
