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

namespace Scripts::Unlockables {

class IUnlockablesService;

// Buys the next item of its type; shows the price and is clickable only when it is affordable.
class UnlockablePurchaseButtonView final : public Engine::Component {
public:
    EUnlockableType type = EUnlockableType::None;

    template <class V>
    void Describe(V& v) {
        v.Field("type", type);
    }

    void Construct(IUnlockablesService& unlockablesService, Gold::IGoldService& goldService);
    void RefreshButton();

protected:
    void Start() override { RefreshButton(); }
    void OnDestroy() override { _connections.Clear(); }

private:
    void DispatchPurchaseRequest();

    IUnlockablesService* _unlockablesService = nullptr;
    Gold::IGoldService* _goldService = nullptr;
    Engine::Button* _buttonCached = nullptr;
    Engine::Text* _costLabel = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Unlockables
