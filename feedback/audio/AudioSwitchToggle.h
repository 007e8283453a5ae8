#pragma once

#include "platform/assets/Resources.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Scripts::Audio {

// What the music and effects switches of the settings window share: a click flips the switch, and
// the icon and the button's plate show whether it is on.
class AudioSwitchToggle : public Engine::Component {
public:
    // Set in the scene: the button on this object and the image the button draws with.
    Engine::Button* _button = nullptr;
    Engine::Image* _buttonImage = nullptr;
    Engine::Image* image = nullptr;  // the icon that shows the state
    Engine::SpriteRef activeSprite;
    Engine::SpriteRef inactiveSprite;
    Engine::SpriteRef activeButtonSprite;
    Engine::SpriteRef inactiveButtonSprite;

    template <class V>
    void Describe(V& v) {
        v.Field("_button", _button);
        v.Field("_buttonImage", _buttonImage);
        v.Field("image", image);
        v.Field("activeSprite", activeSprite);
        v.Field("inactiveSprite", inactiveSprite);
        v.Field("activeButtonSprite", activeButtonSprite);
        v.Field("inactiveButtonSprite", inactiveButtonSprite);
    }

    void RefreshSprite();

protected:
    // Hooks the click and the switch's change event, and shows the stored state at once.
    void Connect();
    void OnDestroy() override;

    virtual bool IsOn() const = 0;
    virtual void Flip() = 0;
    virtual Engine::EventView<> Changed() = 0;

private:
    Engine::Connections _connections;
};

}  // namespace Scripts::Audio
