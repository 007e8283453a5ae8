/*
 * Finds camera states by id and checks the list of states when the config loads. The look-up table
 * is built once, on first use, so changes to cameraStates after that are not seen.
 */
#include "ball_run/camera/CameraConfig.h"

#include "ball_run/camera/CameraStateIds.h"
#include "platform/core/Log.h"

namespace Scripts::Camera {

CameraStateConfig* CameraConfig::GetCameraForState(const std::string& stateId) {
    if (!_statesDictionaryBuilt) {
        _statesDictionaryBuilt = true;
        for (CameraStateConfig* state : cameraStates)
            if (state)
                _statesDictionary.try_emplace(state->stateId, state);
    }
    auto it = _statesDictionary.find(stateId);
    if (it != _statesDictionary.end())
        return it->second;
    Engine::Log::Error("[CAMERA] Missing camera state of id: " + stateId +
                       ". Please add a config file of that state before trying to use it.");
    return nullptr;
}

void CameraConfig::OnLoaded(const ErrorSink& error) {
    if (!cameraViewPrefab)
        error("cameraViewPrefab", "expected the camera rig's template");
    std::unordered_map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < cameraStates.size(); ++i) {
        const std::string field = "cameraStates[" + std::to_string(i) + "]";
        if (!cameraStates[i]) {
            error(field, "expected a CameraStateConfig");
            continue;
        }
        // Keeps the index of the first state of each id, so a repeat can name both places: the
        // same id at 0 and 3 gives an error on cameraStates[3] that points to 0.
        auto [it, fresh] = seen.try_emplace(cameraStates[i]->stateId, i);
        if (!fresh)
            error(field, "a second state of id \"" + cameraStates[i]->stateId + "\" (the first is at " +
                             std::to_string(it->second) + ")");
    }
    // The stage flow switches to each of these; a missing one leaves the camera frozen.
    for (const char* id : {CameraStateIds::MainMenu, CameraStateIds::Gameplay,
                           CameraStateIds::StageFinishedSuccess, CameraStateIds::StageFinishedFailure})
        if (!seen.count(id))
            error("cameraStates", std::string("expected a state of id \"") + id + "\"");
}

}  // namespace Scripts::Camera
