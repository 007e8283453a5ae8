#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Scripts::Announcements {

// A floating text label: shown with a text and colour, then it rises, fades and removes itself.
class AnnouncementLabel final : public Engine::Component {
public:
    float riseDistance = 120.0f;  // reference pixels the label rises over its life
    float lifetime = 0.8f;        // seconds until the label is gone

    template <class V>
    void Describe(V& v) {
        v.Field("riseDistance", riseDistance);
        v.Field("lifetime", lifetime);
    }

    // Sets the label's text and colour.
    void Show(const std::string& text, const Engine::Color& color);
    Engine::Text* Label() const { return _label; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Text* _label = nullptr;
};

}  // namespace Scripts::Announcements
