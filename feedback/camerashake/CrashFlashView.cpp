/*
 * Shows the crash as a brief flash by setting the image's alpha and letting a tween fade it.
 */
#include "feedback/camerashake/CrashFlashView.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "puzzle/checking/ICheckingService.h"
#include "shared/assists/AssistSettings.h"

namespace Scripts::CameraShake {

void CrashFlashView::Construct(Checking::ICheckingService& checkingService) {
    _checkingService = &checkingService;
}

void CrashFlashView::Awake() {
    _image = GetComponent<Engine::Image>();
    if (_image)
        _image->SetAlpha(0.0f);
    // Construct only stores the service, so it has to run before Awake for the subscription to be
    // made.
    if (_checkingService)
        _connections.Add(_checkingService->OnBallKilled(), [this] { Flash(); });
}

void CrashFlashView::OnDestroy() {
    _connections.Clear();
}

void CrashFlashView::Flash() {
    if (!_image)
        return;
    // An earlier fade still running would pull the new flash down. The defaults start it at 0.7,
    // or 0.7 * 0.35 = 0.245 with reduced motion.
    Engine::Tweens::Kill(_image);
    // With reduced motion the screen only tints, without a sudden bright change.
    _image->SetAlpha(Assists::AssistSettings::ReduceMotion() ? peakAlpha * reducedMotionShare : peakAlpha);
    Engine::Tweens::DOFade(*_image, 0.0f, duration).SetEase(Engine::Ease::OutQuad).SetUnscaled();
}

}  // namespace Scripts::CameraShake
