#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Scripts::UI {
class Window;
}

namespace Scripts::FeatureUnlock {

class FeatureUnlockConfig;
class IFeatureUnlockService;
}  // namespace Scripts::FeatureUnlock
namespace Scripts::Translation {
class ITranslationService;
}
namespace Scripts::FeatureUnlock {

// The announcement of a newly unlocked feature: its name (a translation code, shown in the player's
// language) and picture in a window.
class FeatureUnlockWindow final : public Engine::Component {
public:
    Engine::Text* _featureNameLabel = nullptr;
    Engine::Image* _featureImage = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("_featureNameLabel", _featureNameLabel);
        v.Field("_featureImage", _featureImage);
    }

    void Construct(IFeatureUnlockService& service, Translation::ITranslationService& translationService);
    void ShowFeatureUnlock(const FeatureUnlockConfig& featureConfig);

private:
    UI::Window* _windowCached = nullptr;
    Translation::ITranslationService* _translationService = nullptr;
};

}  // namespace Scripts::FeatureUnlock
