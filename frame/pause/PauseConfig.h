#pragma once

#include "platform/assets/Asset.h"

namespace Scripts::Pause {

// How play comes back after a pause.
class PauseConfig final : public Engine::Asset {
public:
    // Seconds of real time the countdown over the tube runs after a pause that covered it, before
    // the ball rolls again; 0 lets play go on at once.
    float resumeCountdown = 1.0f;

    template <class V>
    void Describe(V& v) {
        v.Field("resumeCountdown", resumeCountdown);
    }
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Pause
