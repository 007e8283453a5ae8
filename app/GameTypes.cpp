/*
 * Gathers the registration of the engine's and the game's types into one call, which main makes
 * before it runs the game. A static flag makes later calls return at once, so the folder functions
 * need no guard against a second call from here.
 */
#include "app/GameTypes.h"

#include "ball_run/BallRunTypes.h"
#include "feedback/FeedbackTypes.h"
#include "frame/FrameTypes.h"
#include "localisation/LocalisationTypes.h"
#include "platform/runtime/PlatformTypes.h"
#include "progression/ProgressionTypes.h"
#include "publisher/PublisherTypes.h"
#include "puzzle/PuzzleTypes.h"
#include "shared/SharedTypes.h"
#include "tools/ToolsTypes.h"
#include "ui/UiTypes.h"

namespace Scripts {

void RegisterGameTypes() {
    static bool done = false;
    if (done)
        return;
    // Set before the calls below, so a call that came back here while they run would return
    // instead of registering twice.
    done = true;
    // One call per game folder, in the order the folders build on each other.
    Engine::RegisterPlatformTypes();
    Scripts::RegisterSharedTypes();
    Scripts::RegisterFrameTypes();
    Scripts::RegisterBallRunTypes();
    Scripts::RegisterLocalisationTypes();
    Scripts::RegisterPuzzleTypes();
    Scripts::RegisterFeedbackTypes();
    Scripts::RegisterUiTypes();
    Scripts::RegisterPublisherTypes();
    Scripts::RegisterProgressionTypes();
    Scripts::RegisterToolsTypes();
}

}  // namespace Scripts
