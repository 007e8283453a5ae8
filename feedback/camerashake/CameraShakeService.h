#pragma once

#include "feedback/camerashake/CameraShakeView.h"
#include "feedback/camerashake/ICameraShakeService.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scripts::Camera {
class ICameraService;
}
namespace Scripts::Checking {
class ICheckingService;
}
namespace Scripts::Matching {
class IMatchingService;
}

namespace Scripts::CameraShake {

// Finds the shake view on the rig's camera and shakes it on every cleared group and every crash.
// Built after the camera and the puzzle, which the rig's components cannot wait for.
class CameraShakeService final : public ICameraShakeService {
public:
    void Construct(Camera::ICameraService& cameraService, Matching::IMatchingService& matchingService,
                   Checking::ICheckingService& checkingService);

private:
    void Shake(bool crash);

    Engine::Handle<CameraShakeView> _view;
    Engine::Connections _connections;
};

}  // namespace Scripts::CameraShake
