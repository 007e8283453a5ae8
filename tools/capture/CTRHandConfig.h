#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"

namespace Scripts::Tools {

// Look and behaviour of the hand drawn over the UI at the pointer for screen captures.
class CTRHandConfig final : public Engine::Asset {
public:
    // Look
    Engine::SpriteRef hand;  // the hand picture
    float scale = 1.0f;      // base scale on all axes
    float angle = 30.0f;     // rotation about the screen's normal, degrees
    float fadeSpeed = 5.0f;  // fade in and out, alpha per second
    // Tap animation
    float scaleAmount = 0.8f;  // scale factor reached while pressed
    float scaleSpeed = 3.0f;   // press animation rate, per second (1 / duration)
    // Settings
    bool showHand = false;         // draw the picture at all
    bool alwaysVisible = false;    // stay fully faded in
    bool playTapAnimation = true;  // shrink while pressed

    template <class V>
    void Describe(V& v) {
        v.Field("hand", hand);
        v.Field("scale", scale);
        v.Field("angle", angle);
        v.Field("fadeSpeed", fadeSpeed);
        v.Field("scaleAmount", scaleAmount);
        v.Field("scaleSpeed", scaleSpeed);
        v.Field("showHand", showHand);
        v.Field("alwaysVisible", alwaysVisible);
        v.Field("playTapAnimation", playTapAnimation);
    }
};

}  // namespace Scripts::Tools
