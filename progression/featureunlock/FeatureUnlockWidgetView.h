#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class Image;
}

namespace Scripts::FeatureUnlock {

// One stage marker of the feature strip.
class FeatureUnlockWidgetView final : public Engine::Component {
public:
    Engine::Image* _unlockedImage = nullptr;
    Engine::Image* _currentImage = nullptr;
    Engine::Image* _rewardImage = nullptr;
    Engine::Image* _connector = nullptr;  // the link towards the next marker

    template <class V>
    void Describe(V& v) {
        v.Field("_unlockedImage", _unlockedImage);
        v.Field("_currentImage", _currentImage);
        v.Field("_rewardImage", _rewardImage);
        v.Field("_connector", _connector);
    }

    // Shows each image exactly when its flag holds; the reward marker has no connector.
    void Initialize(bool isUnlocked, bool isCurrent, bool isReward);
};

}  // namespace Scripts::FeatureUnlock
