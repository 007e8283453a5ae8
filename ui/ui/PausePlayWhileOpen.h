#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Scripts::Stages {
class IStagesService;
}
namespace Scripts::Audio {
class IMusicService;
}

namespace Scripts::UI {

class Window;

// Freezes play (time scale 0, music held) while the window on its object is open over a stage in
// play, and puts back the time scale it found (and the music) once the last such window closes.
class PausePlayWhileOpen final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(Stages::IStagesService& stagesService, Audio::IMusicService& musicService);

    // Whether some window holds play paused now.
    static bool IsPaused() { return PausedCount() > 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOpened();
    void OnClosed();
    static int& PausedCount();
    static float& SavedTimeScale();

    Stages::IStagesService* _stagesService = nullptr;
    Audio::IMusicService* _musicService = nullptr;
    Window* _window = nullptr;
    bool _pausing = false;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
