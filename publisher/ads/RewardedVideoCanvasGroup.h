#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "publisher/ads/RewardedVideoType.h"

namespace Engine {
class CanvasGroup;
}
namespace Scripts::UI {
class Window;
}

namespace Scripts::Ads {

// A rewarded-video offer as a whole group of controls: each time its window opens, the group is shown
// and usable exactly when the SDK last reported a video ready, and the offer is reported.
class RewardedVideoCanvasGroup final : public Engine::Component {
public:
    // Raised with (offered type, whether a video was ready) at every opening; shared by all groups.
    static Engine::EventView<RewardedVideoType, bool> RewardedLocation();

    RewardedVideoType adType = RewardedVideoType::None;

    template <class V>
    void Describe(V& v) {
        v.Field("adType", adType);
    }

    bool RewardedIsReady() const { return _rewardedIsReady; }
    void OnWindowOpened();
    void OnRewardedReady(bool isReady) { _rewardedIsReady = isReady; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Handle<UI::Window> _parentWindow;
    bool _rewardedIsReady = false;
    Engine::Connections _connections;
};

}  // namespace Scripts::Ads
