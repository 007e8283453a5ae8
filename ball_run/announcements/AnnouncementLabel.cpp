#include "ball_run/announcements/AnnouncementLabel.h"

#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace Scripts::Announcements {

void AnnouncementLabel::Awake() {
    _label = GetComponentInChildren<Engine::Text>(true);
}

void AnnouncementLabel::Show(const std::string& text, const Engine::Color& color) {
    if (!_label)
        return;
    _label->SetText(text);
    _label->color = color;
}

void AnnouncementLabel::Start() {
    Engine::Tweens::DOLocalMoveY(transform(), transform().localPosition().y + riseDistance, lifetime);
    if (Engine::Text* label = _label) {
        Engine::Tweens::DOFloat([label] { return label->GetAlpha(); },
                                [label](float a) { label->SetAlpha(a); }, 0.0f, lifetime)
            .SetId(label)
            .SetLink(label->LifeOf());
    }
    gameObject().world().Destroy(&gameObject(), lifetime);
}

}  // namespace Scripts::Announcements
