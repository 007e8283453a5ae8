#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
#include "platform/reflect/FieldRange.h"

namespace Scripts::Audio {

class MusicConfig final : public Engine::Asset {
public:
    Engine::SoundRef themeMainMenu;  // the theme outside stages
    Engine::SoundRef themeGameplay;  // the theme during a stage
    float volume = 1.0f;             // kept with the themes; the music service does not apply it

    template <class V>
    void Describe(V& v) {
        v.Field("themeMainMenu", themeMainMenu);
        v.Field("themeGameplay", themeGameplay);
        v.Field("volume", volume, Engine::FieldRange{0, 1});
    }
};

}  // namespace Scripts::Audio
