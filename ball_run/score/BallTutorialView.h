#pragma once

#include <vector>

#include "ball_run/score/IScoreService.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Scripts::UI {
class Window;
}

namespace Scripts::Score {

// A steering hint inside a window: fully shown whenever its window opens, faded out at the first ring passed.
class BallTutorialView final : public Engine::Component {
public:
    void Construct(IScoreService& scoreService) { _scoreService = &scoreService; }
    // Every image back to full opacity, colour kept.
    void ResetPosition();
    // Every image fades to transparent.
    void HideImages();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr float duration = 0.5f;  // seconds of the fade-out

    std::vector<Engine::Handle<Engine::Image>> _images;
    UI::Window* _window = nullptr;
    IScoreService* _scoreService = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Score
