#pragma once

#include "platform/scene/CachedView.h"

namespace Scripts::Score {

// A bare marker component for the score's place in a scene; nothing reads it.
class ScoreView final : public Engine::CachedView {};

}  // namespace Scripts::Score
