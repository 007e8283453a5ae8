#pragma once

#include "platform/assets/Asset.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"

namespace Engine {

// Project-wide tween defaults, set by designers in data and handed to Tweens::ApplySettings at boot.
class TweenSettings final : public Asset {
public:
    // Easing of every tween that names none.
    Ease defaultEase = Ease::OutQuad;
    // Overshoot of the Back eases, unitless (1.70158 overshoots by about 10%).
    float defaultOvershoot = Easing::kDefaultOvershoot;

    template <class V>
    void Describe(V& v) {
        v.Field("defaultEase", defaultEase);
        v.Field("defaultOvershoot", defaultOvershoot);
    }

    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Engine
