#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "publisher/kest/KestRemoteConfig.h"

namespace Scripts::KEST {

// Removes its own scene object on its first frame when the feature is on.
class KestDestroyOnFeatureEnabled final : public Engine::Component {
public:
    std::string featureId;

    template <class V>
    void Describe(V& v) {
        v.Field("featureId", featureId);
    }
    void Construct(KestRemoteConfig& remoteConfig) { _remoteConfig = &remoteConfig; }

protected:
    void Start() override;

private:
    KestRemoteConfig* _remoteConfig = nullptr;
};

}  // namespace Scripts::KEST
