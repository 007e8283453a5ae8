#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Scripts::Ads {
class IAdsService;
}
namespace Scripts::Stages {
class IStagesService;
}

namespace Scripts::Gold {

class IGoldService;

// The result screen's "x2" offer: a tap on the button on its object plays a rewarded video, and a
// video watched to the end pays the stage's earned gold once more (once per finished stage).
class RewardedGoldMultiplier final : public Engine::Component {
public:
    // The label that shows the stage's earned gold; it shows the doubled amount once paid.
    Engine::Text* earnedLabel = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("earnedLabel", earnedLabel);
    }
    void Construct(Ads::IAdsService& adsService, IGoldService& goldService,
                   Stages::IStagesService& stagesService);

    void OnClicked();
    // True once this stage's gold was doubled.
    bool paid() const { return _paid; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVideoCompleted();

    Ads::IAdsService* _adsService = nullptr;
    IGoldService* _goldService = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Engine::Button* _button = nullptr;
    bool _requested = false;
    bool _paid = false;
    Engine::Connections _connections;
};

}  // namespace Scripts::Gold
