#pragma once

#include <memory>
#include <vector>

#include "platform/container/Container.h"
#include "platform/container/Installer.h"
#include "platform/scene/Component.h"

namespace Engine {

// The scene component that composes the game: while its scene is being created it runs every listed
// installer in order, builds the eager services, and fills the scene's other components.
//
// The order that decides outcomes, in one place. Services subscribe to events and ticks in their
// Construct, and events call handlers in subscription order, so construction order is handler
// order. A service is built after everything its Construct receives and after everything its
// installer names as built-after (Container::BuildAfter); otherwise the installer list of
// data/scenes/Core.json decides. tests/frame/gameloop/CompositionOrderTest pins all of this, and
// the data check (CompositionCheck) refuses a core scene whose installers leave a need unmet.
//
// Construction order of the shipped core scene:
//   PlayerLoop, PauseService, ThemesService, StagesService, EnvironmentService, PlayerControlService,
//   CameraService, BallService, AnnouncementsService, PlatformService, ScoreService,
//   HapticFeedbackService, SfxService, TutorialService, TileService, HolderService,
//   CollectingService, MatchingService, HolderSortingService, TranslationService (first asked
//   for by the finish marker's label, which the check creates), CheckingService, GoalService,
//   GoldService, UnlockablesService, FeatureUnlockService, MusicService, GameplaySfxService,
//   CameraShakeService, GameplayHapticsService, AdsService, AnalyticsService, TraceRecorder.
//
// The order-sensitive pairs, and why:
// - PlayerLoop first: every ticking service receives it; it must exist before anything subscribes.
// - PauseService right after the loop: the stage flow, the steering, the ball, the check, the
//   tutorial, the music and the adverts receive it, to hold their reasons or to stand while held.
// - StagesService before every service that handles a stage event: they all receive it.
// - CameraService before BallService (received): on a spawn the camera takes its "MainMenu" state,
//   then the ball snaps the camera; every frame the camera eases before the ball moves.
// - PlayerControlService before BallService (received): the steering input places the ball on the
//   wall before the ball rolls forward in the same frame.
// - PlatformService before ScoreService (received): every frame the rings are shown and spun
//   before the ring score counts the shown rings the ball has passed.
// - HapticFeedbackService, SfxService, TutorialService before TileService (built-after), and so
//   before every puzzle service: the tutorial's delay, which freezes the game, is decided before
//   the frame's collecting, holders and checks, and the haptic cool-down ticks before the puzzle
//   can ask for a haptic in the same frame.
// - TileService before HolderService (built-after), HolderService before CollectingService
//   (received): on a spawn the tiles are rebuilt, then the holders emptied, then the collected list.
// - OnCollected runs MatchingService, HolderSortingService, CheckingService, GoalService:
//   matching restarts its wait (holder sorting receives matching), holder sorting regroups the row
//   (the check is built after it), the check then sees the regrouped row, so a full row that
//   regrouping rescues does not lose the stage, and the goals count the tile last (built after the
//   check). Gold, the collection sound and the trace follow, in construction order.
// - TraceRecorder last (last installer): its trace lines of an event follow every game handler of
//   that event, so they record the outcome.
class CompositionRoot final : public Component {
public:
    std::vector<Installer*> installers;

    template <class V>
    void Describe(V& v) {
        v.Field("installers", installers);
    }

    // Composes first, before every other component of its scene.
    int ExecutionOrder() const override { return -32000; }
    Container* container() const { return _container.get(); }
    // The composition root of the running game, or null before composition.
    static CompositionRoot* Current();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Container> _container;
};

}  // namespace Engine
