/*
 * Registers the asset and component types of the score and announcements code under text names, in
 * one call that has to run before data naming them is loaded.
 */
#include "ball_run/score/ScoreTypes.h"

#include "ball_run/announcements/AnnouncementLabel.h"
#include "ball_run/announcements/AnnouncementsInstaller.h"
#include "ball_run/announcements/AnnouncementsSpawner.h"
#include "ball_run/score/BallTutorialView.h"
#include "ball_run/score/ScoreInstaller.h"
#include "ball_run/score/ScoreView.h"
#include "platform/container/Registration.h"

namespace Scripts {

void RegisterScoreTypes() {
    using namespace Engine;
    // The strings are independent of the C++ names: renaming a class leaves its registered name as
    // it was, while editing a string changes the name data has to use.
    RegisterAssetType<Score::ScoreConfig>("ScoreConfig");
    RegisterAssetType<Score::ScoreInstaller>("ScoreInstaller");
    RegisterComponentType<Score::ScoreView>("ScoreView");
    RegisterComponentType<Score::BallTutorialView>("BallTutorialView");
    RegisterAssetType<Announcements::AnnouncementsConfig>("AnnouncementsConfig");
    RegisterAssetType<Announcements::AnnouncementsInstaller>("AnnouncementsInstaller");
    RegisterComponentType<Announcements::AnnouncementsSpawner>("AnnouncementsSpawner");
    RegisterComponentType<Announcements::AnnouncementLabel>("AnnouncementLabel");
}

}  // namespace Scripts
