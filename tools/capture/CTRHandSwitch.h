#pragma once

#include "platform/scene/Component.h"

namespace Scripts::Tools {

// Shows the capture hand (the object `hand`) exactly while the setting "CaptureHandVisible" holds
// 1, so the inspector's switch, or the command line, turns the overlay on and off.
class CTRHandSwitch final : public Engine::Component {
public:
    Engine::GameObject* hand = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("hand", hand);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();
};

}  // namespace Scripts::Tools
