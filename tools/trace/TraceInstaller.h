#pragma once

#include "platform/container/ServiceInstaller.h"
#include "tools/trace/TraceRecorder.h"

namespace Scripts::Tools {

// Binds the trace recorder; listed last so that it sees every service's events after the game's own handlers.
class TraceInstaller final
    : public Engine::BindingInstaller<TraceRecorder, TraceRecorder, Engine::Creation::Eager> {};

}  // namespace Scripts::Tools
