#pragma once

namespace Scripts::Camera {

// The camera states the stage flow switches between.
struct CameraStateIds {
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* Gameplay = "Gameplay";
    static constexpr const char* StageFinishedSuccess = "StageFinishedSuccess";
    static constexpr const char* StageFinishedFailure = "StageFinishedFailure";
};

}  // namespace Scripts::Camera
