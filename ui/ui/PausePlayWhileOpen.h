#pragma once

#include "frame/pause/PauseReason.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Scripts::Stages {
class IStagesService;
}
namespace Scripts::Pause {
class IPauseService;
}

namespace Scripts::UI {

class Window;

// Holds its pause reason while the window on its object is open over a stage in play (or over the
// wait after its finish), and releases it when the window closes or goes away. What a pause stops
// (time, music, steering) is the pause service's to decide.
class PausePlayWhileOpen final : public Engine::Component {
public:
    Pause::PauseReason reason = Pause::PauseReason::QuitWindow;

    template <class V>
    void Describe(V& v) {
        v.Field("reason", reason);
    }
    void Construct(Stages::IStagesService& stagesService, Pause::IPauseService& pauseService);

    // Whether this window holds its reason now.
    bool IsHolding() const { return _holding; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOpened();
    void OnClosed();

    Stages::IStagesService* _stagesService = nullptr;
    Pause::IPauseService* _pauseService = nullptr;
    Window* _window = nullptr;
    bool _holding = false;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
