#pragma once

#include <string>
#include <vector>

namespace Engine {

// The page the web build runs in: its query, its visibility, its history (the back gesture) and
// its sound. Installed once, before the first frame.
class BrowserPage final {
public:
    // Listens for the page's visibility, the back gesture or key, and the first touch, which
    // starts the sound (browsers keep it silent until the player touches the page).
    static void Install();
    // The page's query as a command line (see QueryToArguments); trace=console writes the trace,
    // one line per console message.
    static std::vector<std::string> Arguments();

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

    // Shows a message over the game, for what the player must know (no WebGL2, a fatal error).
    static void ShowMessage(const std::string& text);

    // The file whose lines go to the browser's console.
    static constexpr const char* kConsolePath = "/dev/stdout";
};

}  // namespace Engine
