#pragma once

#include "platform/scene/CachedView.h"

namespace Scripts::Checking {

// The finish marker beyond the last ring.
class CheckingView final : public Engine::CachedView {};

}  // namespace Scripts::Checking
