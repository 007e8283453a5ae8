/*
 * Checks a loaded ring config and reports a missing prefab or a negative duration by field name.
 */
#include "puzzle/platform/PlatformConfig.h"

namespace Scripts::Platform {

void PlatformConfig::OnLoaded(const ErrorSink& error) {
    if (!prefab)
        error("prefab", "expected the platform template");
    if (showDuration < 0.0f)
        error("showDuration", "expected a duration of 0 or more seconds");
}

}  // namespace Scripts::Platform
