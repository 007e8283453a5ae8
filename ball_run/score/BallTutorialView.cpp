#include "ball_run/score/BallTutorialView.h"

#include "platform/tween/Tweens.h"
#include "shared/ui/Window.h"

namespace Scripts::Score {

void BallTutorialView::Awake() {
    for (Engine::Image* image : GetComponentsInChildren<Engine::Image>())
        _images.emplace_back(image);
    _window = GetComponentInParent<UI::Window>();
    if (_window)
        _openedHandler = _window->Opened.Add([this] { ResetPosition(); });
    if (_scoreService)
        _passedRingHandler = _scoreService->OnPassedRing().Add([this] { HideImages(); });
}

void BallTutorialView::OnDestroy() {
    if (_window && _openedHandler)
        _window->Opened.Remove(_openedHandler);
    if (_scoreService && _passedRingHandler)
        _scoreService->OnPassedRing().Remove(_passedRingHandler);
}

void BallTutorialView::ResetPosition() {
    for (auto& image : _images)
        if (Engine::Image* i = image.Get())
            i->SetAlpha(1.0f);
}

void BallTutorialView::HideImages() {
    for (auto& image : _images)
        if (Engine::Image* i = image.Get())
            Engine::Tweens::DOFade(*i, 0.0f, duration);
}

}  // namespace Scripts::Score
