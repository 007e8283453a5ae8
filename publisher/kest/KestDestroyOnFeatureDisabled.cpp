/*
 * Destroys its own scene object at start when the feature is off or unlisted, or when no config
 * was supplied.
 */
#include "publisher/kest/KestDestroyOnFeatureDisabled.h"

#include "platform/scene/World.h"

namespace Scripts::KEST {

void KestDestroyOnFeatureDisabled::Start() {
    if (!_remoteConfig || !_remoteConfig->IsFeatureEnabled(featureId))
        gameObject().world().Destroy(&gameObject());
}

}  // namespace Scripts::KEST
