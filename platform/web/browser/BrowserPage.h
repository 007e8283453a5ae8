#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/web/QueryArguments.h"

namespace Engine {

// The page the web build runs in: its query, its visibility, its history (the back gesture) and
// its sound. Installed once, before the first frame.
class BrowserPage final {
public:
    // Listens for the page's visibility, the back gesture or key, and the first touch, which
    // starts the sound (browsers keep it silent until the player touches the page).
    static void Install();
    // The page's query as a command line (see ReadPageQuery); trace=console writes the trace,
    // one line per console message.
    static PageQuery Query();

    // A snapshot asked for from the page's console (Module.tiletubeSnapshot(name)), oldest first;
    // false when none is waiting.
    static bool TakeSnapshotRequest(std::string& name);

    static bool Hidden();
    // Counts every time the page was hidden; a frame that sees it change knows time stood still.
    static int HiddenCount();
    // The phone is held sideways: the page shows its notice to turn it upright.
    static bool Sideways();
    // The canvas's GL context is lost (the browser took it back) and not yet restored.
    static bool ContextLost();
    // Back gestures and back keys since the last call.
    static int TakeBackPresses();

    // Whether the game's sound is playing (the first touch has started it).
    static bool SoundRunning();
    // Holds or resumes every sound of the page (the page is hidden or shown again).
    static void SuspendSound(bool suspend);

    // What stopped the game; the page shows each in the player's language, with a button to try
    // again (or to play again, after a run that ended).
    enum class Failure { Start, Data, WebGl, Stopped, Ended, Query };
    // Shows the failure over the game; detail (English, for a report) in small print below it.
    // The first failure shown stays: a later one of the same start adds nothing.
    static void ShowFailure(Failure failure, const std::string& detail);
    // The first picture is on the screen: the loading screen goes.
    static void FirstFrameShown();

    // Sends the game's log to the browser's console at its level: warnings to console.warn, errors
    // to console.error, info lines to console.log while a trace is written and nowhere otherwise
    // (a player's console stays clean). Returns the sink's id for Log::RemoveSink.
    static int RouteLogToConsole(bool withInfo);

    // The file whose lines go to the browser's console.
    static constexpr const char* kConsolePath = "/dev/stdout";
};

}  // namespace Engine
