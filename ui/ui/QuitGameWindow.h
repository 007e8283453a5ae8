#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Scripts::PlayerControl {
class IPlayerControlService;
}
namespace Scripts::Pause {
class IPauseService;
}

namespace Scripts::UI {

class Window;

// The "quit the game?" pop-up, toggled by the device's back key unless a blocking pop-up is open.
// The back key first goes to the top-most open pop-up: it presses that pop-up's back-key button
// (its PhysicalButton) or else closes it; the quit window opens only when no pop-up is open, or
// over a pop-up listed in openOverPopUps (the card that waits for a tap: back asks to quit, it does
// not play on). In the wait between a crash and its result the back key opens nothing: the stage
// is decided, and the result follows in a moment.
class QuitGameWindow final : public Engine::Component {
public:
    std::vector<Window*> blockingPopUps;
    std::vector<Window*> openOverPopUps;

    template <class V>
    void Describe(V& v) {
        v.Field("blockingPopUps", blockingPopUps);
        v.Field("openOverPopUps", openOverPopUps);
    }
    void Construct(PlayerControl::IPlayerControlService& playerControlService,
                   Pause::IPauseService& pauseService);

    void OnButtonPressed(int key);
    void CheckAndShowWindow();

protected:
    void OnDestroy() override;

private:
    PlayerControl::IPlayerControlService* _playerControlService = nullptr;
    Pause::IPauseService* _pauseService = nullptr;
    Window* _window = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
