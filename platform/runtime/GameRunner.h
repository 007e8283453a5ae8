#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/runtime/EngineOptions.h"
#include "platform/runtime/UiBridge.h"

namespace Engine {

class World;
class AssetDatabase;
class DataErrors;

// Runs the game: loads the data, opens the settings, the device services and the trace, loads the
// boot scene and steps frames until the game quits or a limit is reached. Returns the exit status:
// 0 normal end, 1 internal error, 2 bad data or bad arguments.
class GameRunner final {
public:
    using LabelList = Engine::LabelList;
    // UI hooks (see UiBridge): where a scripted tap lands, every active text label (for the trace's
    // last line), and the snapshot of what is seen.
    using UiHooks = Engine::UiHooks;
    static void SetUiHooks(UiHooks hooks);

    // What the QA bot asks of the run after its step.
    struct AutoplayAction {
        enum class Kind { Play, End, Restart };
        Kind kind = Kind::Play;
        // Restart: the game is torn down and booted again from an empty settings store holding only
        // these (and the command line's --pref-int and --pref-str), as on a fresh install.
        std::vector<std::pair<std::string, int>> prefInts;
    };
    // The QA bot behind --autoplay. The factory is called once per run with the command line; the
    // step it returns runs every frame before the world steps and sets Input's pointer.
    using AutoplayStep = std::function<AutoplayAction(World&)>;
    using AutoplayFactory = std::function<AutoplayStep(const EngineOptions& options)>;
    static void SetAutoplay(AutoplayFactory factory);

    // The game's trace recorder for its class-level events: attached at the start of every run,
    // before the boot scene loads, and detached (the connections dropped) when the run ends.
    using GameTraceAttach = std::function<Connections()>;
    static void SetGameTrace(GameTraceAttach attach);

    // The game's own data check, run after the engine's (by --check-data and before every start):
    // it adds what it finds to the errors, and any error stops the game with exit 2.
    using DataCheck = std::function<void(AssetDatabase&, DataErrors&)>;
    static void SetDataCheck(DataCheck check);

    // Switches the running game to an in-memory copy of its settings, so that nothing it writes from
    // then on is stored (the inspector's stage jump plays on without touching the player's progress).
    // True once the run plays on a copy; false when no run is going.
    static bool PlayOnCopyOfSettings();

    int Run(const EngineOptions& options);
};

}  // namespace Engine
