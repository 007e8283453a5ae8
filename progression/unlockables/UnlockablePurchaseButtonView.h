#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "progression/unlockables/EUnlockableType.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Scripts::Gold {
class IGoldService;
}
namespace Scripts::Translation {
class ITranslationService;
}

namespace Scripts::Unlockables {

class IUnlockablesService;

// Buys the next item of its type; shows the price and is clickable only when it is affordable. With
// every item owned it says so, hides its coin and stays disabled.
class UnlockablePurchaseButtonView final : public Engine::Component {
public:
    EUnlockableType type = EUnlockableType::None;
    // The coin beside the price, hidden when nothing is left to buy, and how far the text sits off
    // centre to make room for it (reference pixels).
    Engine::GameObject* coinIcon = nullptr;
    float coinShift = 0.0f;

    template <class V>
    void Describe(V& v) {
        v.Field("type", type);
        v.Field("coinIcon", coinIcon);
        v.Field("coinShift", coinShift);
    }

    // Translation code of the text shown once everything is owned.
    static constexpr const char* kAllOwnedCode = "ALL_OWNED";

    void Construct(IUnlockablesService& unlockablesService, Gold::IGoldService& goldService,
                   Translation::ITranslationService& translationService);
    void RefreshButton();

protected:
    void Start() override { RefreshButton(); }
    void OnDestroy() override { _connections.Clear(); }

private:
    void DispatchPurchaseRequest();

    IUnlockablesService* _unlockablesService = nullptr;
    Gold::IGoldService* _goldService = nullptr;
    Translation::ITranslationService* _translationService = nullptr;
    Engine::Button* _buttonCached = nullptr;
    Engine::Text* _costLabel = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Unlockables
