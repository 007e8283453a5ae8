#include "ball_run/environment/EnvironmentConfig.h"

namespace Scripts::Environment {

void EnvironmentConfig::OnLoaded(const ErrorSink& error) {
    if (!prefab)
        error("prefab", "expected the tube's template");
    // Every wall point is a multiple of the radius: a tube without width puts everything on the axis.
    if (!(size > 0.0f))
        error("size", "expected a diameter greater than 0");
    if (!(length > 0.0f))
        error("length", "expected a length greater than 0");
    if (!(lengthPosition >= 0.0f && lengthPosition <= 1.0f))
        error("lengthPosition", "expected a fraction between 0 and 1");
}

}  // namespace Scripts::Environment
