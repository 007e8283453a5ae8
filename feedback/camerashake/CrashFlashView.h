#pragma once

#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Engine {
class Image;
}
namespace Scripts::Checking {
class ICheckingService;
}

namespace Scripts::CameraShake {

// A full-screen flash when the ball crashes: the image on its own object jumps to peakAlpha and
// fades out over duration seconds of real time, so a frozen game cannot leave the screen white.
// It takes no taps; at rest it is transparent.
class CrashFlashView final : public Engine::Component {
public:
    float peakAlpha = 0.7f;            // opacity of the flash at the moment of the crash
    float duration = 0.45f;            // seconds of the fade back to transparent
    float reducedMotionShare = 0.35f;  // share of peakAlpha shown when the player reduces motion

    template <class V>
    void Describe(V& v) {
        v.Field("peakAlpha", peakAlpha);
        v.Field("duration", duration);
        v.Field("reducedMotionShare", reducedMotionShare);
    }

    void Construct(Checking::ICheckingService& checkingService);
    // Flashes now.
    void Flash();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Checking::ICheckingService* _checkingService = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::CameraShake
