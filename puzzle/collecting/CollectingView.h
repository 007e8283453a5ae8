#pragma once

#include "platform/scene/CachedView.h"

namespace Scripts::Collecting {

// A bare component; matching puts one on its own object to host its clearing routines.
class CollectingView final : public Engine::CachedView {};

}  // namespace Scripts::Collecting
