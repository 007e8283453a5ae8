#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
}
namespace Scripts::UI {
class Window;
}

namespace Scripts::Unlockables {

// Opens the shop window when clicked, unless it is already open (no fade restarts).
class UnlockablesShopOpenButton final : public Engine::Component {
public:
    UI::Window* shopWindow = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("shopWindow", shopWindow);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenShop();

    Engine::Button* _button = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Unlockables
