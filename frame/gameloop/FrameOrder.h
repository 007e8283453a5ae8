#pragma once

namespace Scripts::GameLoop {

// The game's frame and handler order, written down once.
//
// Services subscribe to events and ticks in their Construct, and events call handlers in
// subscription order, so construction order is handler order: every frame the update tick runs the
// ticking services in this order, and every shared event (a spawn, a collection, a finish) reaches
// its handlers in it. A service is built after everything its Construct receives and after the
// services its installer names as built-after (Engine::BuiltAfter); otherwise the installer list of
// data/scenes/Core.json decides. tests/frame/gameloop/CompositionOrderTest composes the shipped
// core scene and compares it with these two tables, and the data check (CheckCoreComposition)
// refuses a core scene whose installers leave a need unmet.

// Every service of the shipped core scene, in the order it is built.
inline constexpr const char* kConstructionOrder[] = {
    "PlayerLoop",
    "PauseService",
    "ThemesService",
    "StagesService",
    "EnvironmentService",
    "PlayerControlService",
    "CameraService",
    "BallService",
    "AnnouncementsService",
    "PlatformService",
    "ScoreService",
    "HapticFeedbackService",
    "SfxService",
    "TutorialService",
    "TileService",
    "HolderService",
    "CollectingService",
    "MatchingService",
    "HolderSortingService",
    // First asked for by the finish marker's label, which the check creates in its Construct.
    "TranslationService",
    "CheckingService",
    "GoalService",
    "GoldService",
    "UnlockablesService",
    "FeatureUnlockService",
    "MusicService",
    "GameplaySfxService",
    "CameraShakeService",
    "GameplayHapticsService",
    "AdsService",
    "AnalyticsService",
    "TraceRecorder",
};

// The pairs whose order decides what the player sees: `first` is built, and so handles every shared
// event and tick, before `second`.
struct OrderedPair {
    const char* first;
    const char* second;
    const char* why;
};

inline constexpr OrderedPair kOrderSensitive[] = {
    {"PlayerLoop", "StagesService", "the loop exists before anything subscribes to its ticks"},
    {"PauseService", "StagesService", "every owner of a pause reason and every gate receives the pause"},
    // On a spawn the camera takes its "MainMenu" state, then the ball snaps the camera; every frame
    // the camera eases before the ball moves.
    {"CameraService", "BallService", "on a spawn the ball snaps the camera after it took the menu state"},
    {"PlayerControlService", "BallService", "steering places the ball before it rolls on in a frame"},
    {"PlatformService", "ScoreService", "the ring score counts the rings the spawn just rebuilt"},
    // The tutorial's delay, which freezes the game, is decided before the frame's collecting and
    // checks; the haptic cool-down ticks before the puzzle can ask for a haptic in the same frame.
    {"TutorialService", "CollectingService", "the tutorial's freeze is decided before the frame collects"},
    {"TutorialService", "CheckingService", "the tutorial's freeze is decided before the frame's check"},
    {"SfxService", "CheckingService", "the finish sound follows the stage event before the puzzle's own"},
    {"HapticFeedbackService", "TileService", "haptic cool-down ticks before the puzzle's handlers"},
    {"TileService", "HolderService", "a spawn rebuilds the tiles before it empties the holders"},
    {"HolderService", "CollectingService", "holders are laid out before the collected list is reset"},
    // OnCollected: matching restarts its wait, sorting regroups, the check sees the regrouped row
    // (a full row that regrouping rescues does not lose the stage), then the goals count the tile.
    // Gold, the collection sound and the trace follow, in construction order.
    {"MatchingService", "HolderSortingService", "OnCollected: matching's wait restarts before the regroup"},
    {"HolderSortingService", "CheckingService", "OnCollected: the row is regrouped before it is checked"},
    {"CheckingService", "GoalService", "OnCollected: goals count the tile after the check"},
    // The trace recorder is the last installer: its lines of an event record the outcome.
    {"GoalService", "TraceRecorder", "the trace records an event after every game handler of it"},
};

}  // namespace Scripts::GameLoop
