#pragma once

#include "platform/scene/Component.h"

namespace Scripts::Tutorial {

// A hint's picture of a finger or a pointer, which only a player steering by touch or mouse needs: it
// is hidden (scaled to nothing) while the player's last press was on the keys or a pad, and shows
// again as soon as they press the screen or the mouse.
class PointerHintView final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}

protected:
    void Update() override;
};

}  // namespace Scripts::Tutorial
