/*
 * Registers the platform's types and then those of each game area, once per process however often
 * it is called.
 */
#include "frame/GameTypes.h"

#include "ball_run/BallRunTypes.h"
#include "ball_run/score/ScoreTypes.h"
#include "feedback/FeedbackTypes.h"
#include "frame/FrameTypes.h"
#include "localisation/tutorial/TutorialTypes.h"
#include "platform/runtime/PlatformTypes.h"
#include "progression/ProgressionTypes.h"
#include "publisher/PublisherTypes.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/themes/ThemesTypes.h"
#include "tools/ToolsTypes.h"
#include "ui/UiScreenTypes.h"

namespace Scripts {

void RegisterGameTypes() {
    static bool done = false;
    if (done)
        return;
    // Set before the work starts, so a nested call returns at once. It also means that a
    // registration that throws halfway is not tried again by a later call.
    done = true;
    Engine::RegisterPlatformTypes();
    Scripts::RegisterFrameTypes();
    Scripts::RegisterPuzzleTypes();
    Scripts::RegisterThemesTypes();
    Scripts::RegisterBallRunTypes();
    Scripts::RegisterScoreTypes();
    Scripts::RegisterPublisherTypes();
    Scripts::RegisterFeedbackTypes();
    Scripts::RegisterToolsTypes();
    Scripts::RegisterUiScreenTypes();
    Scripts::RegisterProgressionTypes();
    Scripts::RegisterTutorialTypes();
}

}  // namespace Scripts
