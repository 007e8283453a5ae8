/*
 * Turns cleared groups and crashes into shakes of the view on the rig's camera; the view holds the
 * strengths and does the moving.
 */
#include "feedback/camerashake/CameraShakeService.h"

#include "ball_run/camera/ICameraService.h"
#include "platform/graphics/Camera.h"
#include "puzzle/checking/ICheckingService.h"
#include "puzzle/matching/IMatchingService.h"
#include "shared/assists/AssistSettings.h"

namespace Scripts::CameraShake {

void CameraShakeService::Construct(Camera::ICameraService& cameraService,
                                   Matching::IMatchingService& matchingService,
                                   Checking::ICheckingService& checkingService) {
    // The view is looked up once. Without a camera or a view on it the handle stays empty, and
    // Shake returns early.
    if (Engine::Camera* camera = cameraService.GetCameraView().cameraObject)
        _view = camera->GetComponent<CameraShakeView>();
    // Like the other services these subscriptions last the whole run.
    _connections.Add(matchingService.OnGroupCleared(),
                     [this](const std::string&, const std::vector<int>&) { Shake(false); });
    _connections.Add(checkingService.OnBallKilled(), [this]() { Shake(true); });
}

// Reduced motion is read at every shake, so changing the setting takes effect from the next event.
void CameraShakeService::Shake(bool crash) {
    // Reduced motion: the camera stays still.
    if (!_view || Assists::AssistSettings::ReduceMotion())
        return;
    CameraShakeView& view = *_view;
    // With the view's defaults a crash gives 0.35 units for 0.4 s, a clear 0.12 units for 0.22 s.
    if (crash)
        view.Shake(view.crashStrength, view.crashDuration);
    else
        view.Shake(view.clearStrength, view.clearDuration);
}

}  // namespace Scripts::CameraShake
