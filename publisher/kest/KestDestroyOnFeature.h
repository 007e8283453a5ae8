#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "publisher/kest/KestRemoteConfig.h"

namespace Scripts::KEST {

// Removes its own scene object on its first frame when the feature `featureId` is in the state the
// component removes on: on for one twin, off for the other. With no remote config the feature
// counts as off.
class KestDestroyOnFeature : public Engine::Component {
public:
    std::string featureId;

    template <class V>
    void Describe(V& v) {
        v.Field("featureId", featureId);
    }
    void Construct(KestRemoteConfig& remoteConfig) { _remoteConfig = &remoteConfig; }

protected:
    explicit KestDestroyOnFeature(bool destroyWhenEnabled) : _destroyWhenEnabled(destroyWhenEnabled) {}
    void Start() override;

private:
    bool _destroyWhenEnabled;
    KestRemoteConfig* _remoteConfig = nullptr;
};

}  // namespace Scripts::KEST
