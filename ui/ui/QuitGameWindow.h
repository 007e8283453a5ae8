#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Scripts::PlayerControl {
class IPlayerControlService;
}

namespace Scripts::UI {

class Window;

// The "quit the game?" pop-up, toggled by the device's back key unless a blocking pop-up is open.
// The back key first goes to the top-most open pop-up: it presses that pop-up's back-key button
// (its PhysicalButton) or else closes it; the quit window opens only when no pop-up is open.
class QuitGameWindow final : public Engine::Component {
public:
    std::vector<Window*> blockingPopUps;

    template <class V>
    void Describe(V& v) {
        v.Field("blockingPopUps", blockingPopUps);
    }
    void Construct(PlayerControl::IPlayerControlService& playerControlService);

    void OnButtonPressed(int key);
    void CheckAndShowWindow();

protected:
    void OnDestroy() override;

private:
    PlayerControl::IPlayerControlService* _playerControlService = nullptr;
    Window* _window = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
