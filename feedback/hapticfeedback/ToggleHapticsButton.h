#pragma once

#include "platform/assets/Resources.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Scripts::HapticFeedback {

// The haptics switch of the settings window. It keeps its own copy of the stored switch and tells the
// haptic service of every change through the shared event.
class ToggleHapticsButton final : public Engine::Component {
public:
    // Raised with the new value after every click of a haptics toggle.
    static Engine::EventView<bool> HapticsToggled();

    Engine::Image* image = nullptr;  // the icon that shows the state
    Engine::SpriteRef activeSprite;
    Engine::SpriteRef inactiveSprite;
    Engine::SpriteRef activeButtonSprite;
    Engine::SpriteRef inactiveButtonSprite;

    template <class V>
    void Describe(V& v) {
        v.Field("image", image);
        v.Field("activeSprite", activeSprite);
        v.Field("inactiveSprite", inactiveSprite);
        v.Field("activeButtonSprite", activeButtonSprite);
        v.Field("inactiveButtonSprite", inactiveButtonSprite);
    }

    bool IsOn() const { return _currentlyActive; }
    void OnClick();
    void RefreshSprite();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Button* _button = nullptr;
    Engine::Image* _buttonImage = nullptr;
    bool _currentlyActive = true;
    Engine::Connections _connections;
};

}  // namespace Scripts::HapticFeedback
