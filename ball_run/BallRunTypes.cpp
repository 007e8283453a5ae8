/*
 * Registers the classes of the ball run under the names given here, each the class name without
 * its namespace. Configs and installers are registered as assets, while views, the spawner and the
 * label are registered as components, so a new class must go through the call that fits its base.
 * There is no guard against a second call here, as RegisterGameTypes keeps that.
 */
#include "ball_run/BallRunTypes.h"

#include "ball_run/announcements/AnnouncementLabel.h"
#include "ball_run/announcements/AnnouncementsInstaller.h"
#include "ball_run/announcements/AnnouncementsSpawner.h"
#include "ball_run/ball/BallInstaller.h"
#include "ball_run/camera/CameraInstaller.h"
#include "ball_run/environment/EnvironmentInstaller.h"
#include "ball_run/playercontrol/PlayerControlInstaller.h"
#include "ball_run/score/BallTutorialView.h"
#include "ball_run/score/ScoreInstaller.h"
#include "ball_run/score/ScoreView.h"
#include "platform/container/Registration.h"

namespace Scripts {

void RegisterBallRunTypes() {
    using namespace Engine;
    RegisterAssetType<Environment::EnvironmentConfig>("EnvironmentConfig");
    RegisterAssetType<Environment::EnvironmentInstaller>("EnvironmentInstaller");
    RegisterComponentType<Environment::EnvironmentView>("EnvironmentView");
    RegisterAssetType<PlayerControl::PlayerControlConfig>("PlayerControlConfig");
    RegisterAssetType<PlayerControl::PlayerControlInstaller>("PlayerControlInstaller");
    // CameraConfig holds a list of pointers to these states, so both types are needed to describe
    // one camera setup.
    RegisterAssetType<Camera::CameraStateConfig>("CameraStateConfig");
    RegisterAssetType<Camera::CameraConfig>("CameraConfig");
    RegisterAssetType<Camera::CameraInstaller>("CameraInstaller");
    RegisterComponentType<Camera::CameraView>("CameraView");
    RegisterAssetType<Ball::BallConfig>("BallConfig");
    RegisterAssetType<Ball::BallInstaller>("BallInstaller");
    RegisterComponentType<Ball::BallView>("BallView");
    // Ring score and announcements.
    RegisterAssetType<Score::ScoreConfig>("ScoreConfig");
    RegisterAssetType<Score::ScoreInstaller>("ScoreInstaller");
    RegisterComponentType<Score::ScoreView>("ScoreView");
    RegisterComponentType<Score::BallTutorialView>("BallTutorialView");
    // The config's labelPrefab is a template of AnnouncementLabel, which AnnouncementsSpawner
    // instantiates, so these types belong together.
    RegisterAssetType<Announcements::AnnouncementsConfig>("AnnouncementsConfig");
    RegisterAssetType<Announcements::AnnouncementsInstaller>("AnnouncementsInstaller");
    RegisterComponentType<Announcements::AnnouncementsSpawner>("AnnouncementsSpawner");
    RegisterComponentType<Announcements::AnnouncementLabel>("AnnouncementLabel");
}

}  // namespace Scripts
