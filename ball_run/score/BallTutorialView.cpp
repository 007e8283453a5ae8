/*
 * Collects the images below it and ties their opacity to two events: the parent window's opening
 * restores them, a passed ring fades them over half a second.
 */
#include "ball_run/score/BallTutorialView.h"

#include "platform/tween/Tweens.h"
#include "shared/ui/Window.h"

namespace Scripts::Score {

void BallTutorialView::Awake() {
    for (Engine::Image* image : GetComponentsInChildren<Engine::Image>())
        _images.emplace_back(image);
    _window = GetComponentInParent<UI::Window>();
    if (_window)
        _connections.Add(_window->Opened, [this] { ResetPosition(); });
    // Construct has to run before Awake: a service set later would never be subscribed to and the
    // images would not fade.
    if (_scoreService)
        _connections.Add(_scoreService->OnPassedRing(), [this] { HideImages(); });
}

void BallTutorialView::OnDestroy() {
    _connections.Clear();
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
