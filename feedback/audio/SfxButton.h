#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "shared/audio/ISfxService.h"

namespace Scripts::Audio {

// Gives a button its tap sound: the first of positive, negative and purchase that is set.
class SfxButton final : public Engine::Component {
public:
    bool isPositive = true;
    bool isNegative = false;
    bool isPurchase = false;
    // Set in the scene: the button on this object.
    Engine::Button* _buttonCached = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("isPositive", isPositive);
        v.Field("isNegative", isNegative);
        v.Field("isPurchase", isPurchase);
        v.Field("_buttonCached", _buttonCached);
    }

    void Construct(ISfxService& sfxService) { _sfxService = &sfxService; }

    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ISfxService* _sfxService = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Audio
