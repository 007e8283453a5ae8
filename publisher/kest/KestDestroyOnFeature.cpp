/*
 * Decides once, in Start, so a flag that changes later neither removes nor restores the object.
 */
#include "publisher/kest/KestDestroyOnFeature.h"

#include "platform/scene/World.h"

namespace Scripts::KEST {

void KestDestroyOnFeature::Start() {
    const bool enabled = _remoteConfig && _remoteConfig->IsFeatureEnabled(featureId);
    if (enabled == _destroyWhenEnabled)
        gameObject().world().Destroy(&gameObject());
}

}  // namespace Scripts::KEST
