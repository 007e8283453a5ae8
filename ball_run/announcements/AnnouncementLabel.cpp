/*
 * Runs the life of one floating label, which can be played many times. A first life begins in
 * Start, while a later one is prepared by Replay and begun by Update a frame later. Both go
 * through Play, and Update hides the object once its age reaches the lifetime.
 */
#include "ball_run/announcements/AnnouncementLabel.h"

#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace Scripts::Announcements {

void AnnouncementLabel::Awake() {
    _label = GetComponentInChildren<Engine::Text>(true);
    _restPosition = transform().localPosition();
    if (_label)
        _restAlpha = _label->GetAlpha();
}

void AnnouncementLabel::Show(const std::string& text, const Engine::Color& color) {
    if (!_label)
        return;
    _label->SetText(text);
    _label->color = color;
}

void AnnouncementLabel::Start() {
    Play();
}

void AnnouncementLabel::Replay() {
    // Tweens of the last life that outlived it by a frame must not drive the new one.
    Engine::Tweens::Kill(&transform());
    Engine::Tweens::Kill(_label);
    transform().SetLocalPosition(_restPosition);
    if (_label)
        _label->SetAlpha(_restAlpha);
    _playing = false;
    // Replayed in frame 100, the label waits through that frame's Update and starts to play in
    // frame 101.
    _playFrame = gameObject().world().time().frameCount + 1;
    gameObject().SetActive(true);
}

void AnnouncementLabel::Play() {
    _playing = true;
    _age = 0.0f;
    Engine::Tweens::DOLocalMoveY(transform(), transform().localPosition().y + riseDistance, lifetime);
    if (Engine::Text* label = _label) {
        // The text serves as the tween's id, which is how Replay finds and kills this fade apart
        // from the rise on the transform.
        Engine::Tweens::DOFloat([label] { return label->GetAlpha(); },
                                [label](float a) { label->SetAlpha(a); }, 0.0f, lifetime)
            .SetId(label)
            .SetLink(label->LifeOf());
    }
}

void AnnouncementLabel::Update() {
    const Engine::FrameTime& time = gameObject().world().time();
    if (!_playing) {
        if (time.frameCount < _playFrame)
            return;
        Play();
    }
    _age += time.deltaTime;
    if (_age >= lifetime) {
        _playing = false;
        gameObject().SetActive(false);
    }
}

}  // namespace Scripts::Announcements
