#pragma once

#include "platform/core/Event.h"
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
// language) and picture in a window. However the window is closed (its button, the back key), the
// feature counts as seen and is not announced again.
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

protected:
    void OnDestroy() override { _connections.Clear(); }

private:
    void OnWindowClosed();

    IFeatureUnlockService* _service = nullptr;
    const FeatureUnlockConfig* _shownFeature = nullptr;  // the announcement on screen, until closed
    Engine::Connections _connections;
    UI::Window* _windowCached = nullptr;
    Translation::ITranslationService* _translationService = nullptr;
};

}  // namespace Scripts::FeatureUnlock
