#pragma once

#include "feedback/audio/IMusicService.h"
#include "platform/assets/Resources.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Scripts::Audio {

// The music switch of the settings window: a click flips it; the pictures show whether music is on.
class MusicEnabledToggle final : public Engine::Component {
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

    // Hooks the click and the service's change event and shows the stored state at once.
    void Construct(IMusicService& musicService);
    void RefreshSprite();

protected:
    void OnDestroy() override;

private:
    IMusicService* _musicService = nullptr;
    Engine::EventHandlerId _clickId = 0;
    Engine::EventHandlerId _changedId = 0;
};

}  // namespace Scripts::Audio
