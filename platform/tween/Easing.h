#pragma once

#include "platform/tween/Ease.h"

namespace Engine::Easing {

// Overshoot of the Back eases (Penner's classic value: the curve dips or rises about 10% past its ends).
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for normalized time t (clamped to 0..1). Every ease maps 0 to 0 and 1 to 1; Back and
// Elastic leave 0..1 in between. Unset has no curve of its own and evaluates as Linear: callers resolve it
// to the project-wide default first.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace Engine::Easing
