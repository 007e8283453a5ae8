#pragma once

#include "frame/pause/PauseReason.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Scripts::Stages {
class IStagesService;
}
namespace Scripts::Pause {
class IPauseService;
}

namespace Scripts::UI {

class Window;

// The "Tap to go on" card. When the game comes back from an interruption during play (the window
// minimised, the page hidden, the phone sideways, the GL context lost) the stage does not go on by
// itself: the card holds play until the player taps it, then the countdown runs.
class TapToGoOnCard final : public Engine::Component {
public:
    Engine::Button* button = nullptr;  // the card's full-screen tap target

    template <class V>
    void Describe(V& v) {
        v.Field("button", button);
    }
    void Construct(Stages::IStagesService& stagesService, Pause::IPauseService& pauseService);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnReasonChanged(Pause::PauseReason reason, bool held);
    void OnClosed();

    Stages::IStagesService* _stagesService = nullptr;
    Pause::IPauseService* _pauseService = nullptr;
    Window* _window = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
