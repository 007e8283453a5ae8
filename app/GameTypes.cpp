#include "app/GameTypes.h"

#include "ball_run/score/ScoreTypes.h"
#include "frame/FrameTypes.h"
#include "platform/runtime/PlatformTypes.h"
#include "puzzle/PuzzleTypes.h"
#include "tools/ToolsTypes.h"

namespace TileTube {

void RegisterGameTypes() {
    static bool done = false;
    if (done)
        return;
    done = true;
    Engine::RegisterPlatformTypes();
    Scripts::RegisterFrameTypes();
    Scripts::RegisterPuzzleTypes();
    Scripts::RegisterScoreTypes();
    Scripts::RegisterToolsTypes();
}

}  // namespace TileTube
