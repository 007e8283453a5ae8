/*
 * Turns a window's open and close events into a pause shared by all instances. The count and saved
 * time scale are common to them, while _pausing marks whether this instance holds a share, so a
 * repeated event cannot count twice.
 */
#include "ui/ui/PausePlayWhileOpen.h"

#include "feedback/audio/IMusicService.h"
#include "frame/stages/IStagesService.h"
#include "platform/core/Time.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

int& PausePlayWhileOpen::PausedCount() {
    static int count = 0;
    return count;
}

float& PausePlayWhileOpen::SavedTimeScale() {
    static float scale = 1.0f;
    return scale;
}

void PausePlayWhileOpen::Construct(Stages::IStagesService& stagesService,
                                   Audio::IMusicService& musicService) {
    _stagesService = &stagesService;
    _musicService = &musicService;
}

void PausePlayWhileOpen::Awake() {
    _window = GetComponent<Window>();
    if (!_window)
        return;
    _connections.Add(_window->Opened, [this] { OnOpened(); });
    _connections.Add(_window->Closed, [this] { OnClosed(); });
}

void PausePlayWhileOpen::OnDestroy() {
    _connections.Clear();
    // Gives back a hold still in place; otherwise the count would stay above zero and play would
    // stay frozen.
    OnClosed();
}

void PausePlayWhileOpen::OnOpened() {
    if (_pausing || !_stagesService || !_stagesService->IsPlaying())
        return;
    _pausing = true;
    // Only the step from 0 to 1 saves the scale; a second window saving it would store the frozen
    // 0.
    if (PausedCount()++ == 0) {
        SavedTimeScale() = Engine::Time::timeScale();
        Engine::Time::SetTimeScale(0.0f);
        if (_musicService)
            _musicService->SetMusicPaused(true);
    }
}

void PausePlayWhileOpen::OnClosed() {
    if (!_pausing)
        return;
    _pausing = false;
    if (--PausedCount() == 0) {
        Engine::Time::SetTimeScale(SavedTimeScale());
        if (_musicService)
            _musicService->SetMusicPaused(false);
    }
}

}  // namespace Scripts::UI
