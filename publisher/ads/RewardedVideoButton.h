#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "publisher/ads/RewardedVideoType.h"

namespace Engine {
class Button;
}
namespace Scripts::UI {
class Window;
}

namespace Scripts::Ads {

// A rewarded-video offer as a button: each time its window opens, the button is usable exactly when
// the SDK has a video ready, and the offer is reported.
class RewardedVideoButton final : public Engine::Component {
public:
    // Raised with (offered type, whether a video was ready) at every opening; shared by all buttons.
    static Engine::EventView<RewardedVideoType, bool> RewardedLocation();

    RewardedVideoType adType = RewardedVideoType::None;

    template <class V>
    void Describe(V& v) {
        v.Field("adType", adType);
    }

    void OnWindowOpened();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Button* _button = nullptr;
    Engine::Handle<UI::Window> _parentWindow;
    Engine::Connections _connections;
};

}  // namespace Scripts::Ads
