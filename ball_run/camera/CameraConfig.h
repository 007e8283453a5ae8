#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "ball_run/camera/CameraStateConfig.h"
#include "ball_run/camera/CameraView.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Prefab.h"

namespace Scripts::Camera {

// The camera rig's template and its named states.
class CameraConfig final : public Engine::Asset {
public:
    std::vector<CameraStateConfig*> cameraStates;
    Engine::Prefab<CameraView> cameraViewPrefab;

    template <class V>
    void Describe(V& v) {
        v.Field("cameraStates", cameraStates);
        v.Field("cameraViewPrefab", cameraViewPrefab);
    }
    void OnLoaded(const ErrorSink& error) override;

    // The state with that id, or null with an error logged.
    CameraStateConfig* GetCameraForState(const std::string& stateId);

private:
    // Built from cameraStates on the first look-up and kept; the first state of an id wins.
    std::unordered_map<std::string, CameraStateConfig*> _statesDictionary;
    bool _statesDictionaryBuilt = false;
};

}  // namespace Scripts::Camera
