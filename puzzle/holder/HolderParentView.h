#pragma once

#include "platform/scene/CachedView.h"

namespace Scripts::Holder {

// The backdrop behind the row of holders.
class HolderParentView final : public Engine::CachedView {};

}  // namespace Scripts::Holder
