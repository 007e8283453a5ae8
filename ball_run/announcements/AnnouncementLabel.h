#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Scripts::Announcements {

// A floating text label: shown with a text and colour, then it rises, fades and hides itself. A
// hidden label is free for the spawner to show again, so announcements in play create nothing.
class AnnouncementLabel final : public Engine::Component {
public:
    float riseDistance = 120.0f;  // reference pixels the label rises over its life
    float lifetime = 0.8f;        // seconds until the label is hidden

    template <class V>
    void Describe(V& v) {
        v.Field("riseDistance", riseDistance);
        v.Field("lifetime", lifetime);
    }

    // Sets the label's text and colour.
    void Show(const std::string& text, const Engine::Color& color);
    Engine::Text* Label() const { return _label; }
    // Shows a label whose life has ended again: back at its starting place and opacity, its rise and
    // fade starting on the next frame, as those of a newly made label do.
    void Replay();
    // Its life has ended: hidden, and free to be shown again.
    bool IsFree() const { return !gameObject().activeSelf(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Play();

    Engine::Text* _label = nullptr;
    Engine::Vector3 _restPosition;
    float _restAlpha = 1.0f;
    float _age = 0.0f;
    int _playFrame = 0;  // first frame of a replayed life
    bool _playing = false;
};

}  // namespace Scripts::Announcements
