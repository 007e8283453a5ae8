#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Scripts::Pause {
class IPauseService;
}

namespace Scripts::UI {

// The countdown over the tube before play goes on after a pause: the seconds left, and a ring that
// empties with them. Shown only while the countdown runs.
class ResumeCountdownView final : public Engine::Component {
public:
    Engine::GameObject* dial = nullptr;  // shown while counting
    Engine::Text* label = nullptr;       // whole seconds left
    Engine::Image* ring = nullptr;       // scaled with the time left

    template <class V>
    void Describe(V& v) {
        v.Field("dial", dial);
        v.Field("label", label);
        v.Field("ring", ring);
    }
    void Construct(Pause::IPauseService& pauseService);

protected:
    void Awake() override;
    void Update() override;

private:
    Pause::IPauseService* _pauseService = nullptr;
    int _shownSeconds = -1;
};

}  // namespace Scripts::UI
