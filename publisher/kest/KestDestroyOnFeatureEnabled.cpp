/*
 * Destroys its own scene object at start when the feature is on; a missing config keeps the
 * object.
 */
#include "publisher/kest/KestDestroyOnFeatureEnabled.h"

#include "platform/scene/World.h"

namespace Scripts::KEST {

void KestDestroyOnFeatureEnabled::Start() {
    if (_remoteConfig && _remoteConfig->IsFeatureEnabled(featureId))
        gameObject().world().Destroy(&gameObject());
}

}  // namespace Scripts::KEST
