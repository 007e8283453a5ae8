#pragma once

#include <array>

#include "platform/core/Event.h"

namespace Engine {

// What takes the game away from the player while it runs: the window minimised, the page hidden,
// the phone held sideways, the GL context lost. The backends (and scripted input in headless runs)
// report them; the game pauses while any stands.
enum class Interruption { Minimised, PageHidden, Sideways, ContextLost };

inline constexpr int kInterruptionCount = 4;

// The interruptions' names in scripted input and the trace: "minimised", "pageHidden", "sideways",
// "contextLost".
const char* InterruptionName(Interruption interruption);
// The interruption of a name; false when there is none.
bool InterruptionFromName(const char* name, Interruption& out);

class Interruptions final {
public:
    // Whether the interruption stands now.
    static bool IsOn(Interruption interruption);
    // Raised when one begins (true) or ends (false); setting the state it already has raises nothing.
    static EventView<Interruption, bool> Changed();

    // --- feeding, by the backends and the scripted input
    static void Set(Interruption interruption, bool on);
    // Every interruption over, no handler raised (between tests and games).
    static void Reset();
};

}  // namespace Engine
