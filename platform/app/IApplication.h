#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Engine {

// What the game asks of the application and its host system.
class IApplication {
public:
    virtual ~IApplication() = default;

    // The system's language as a lower-case code such as "en-us" or "de-de".
    virtual std::string SystemLanguage() const = 0;
    // The application's version, such as "1.0.0".
    virtual std::string Version() const = 0;
    // Opens an http or https address in the system browser; false (and nothing raised) when the
    // address is refused or no browser could be started.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Asks the application to end; the frame loop stops once it sees IsQuitRequested.
    virtual void Quit() = 0;
    // True once Quit has been called.
    virtual bool IsQuitRequested() const = 0;
    // Raised with every address OpenUrl accepts (the trace's openUrl events).
    virtual EventView<const std::string&> OnOpenUrl() = 0;
    // Raised on every Quit call (the trace's quit events).
    virtual EventView<> OnQuit() = 0;
    // Whether Quit has somewhere to go: a page opened with no page before it has not (it cannot
    // close itself), so its leave button is not shown.
    virtual bool CanQuit() const { return true; }
    // Whether a newer build of the game is stored and starts the next time (a page whose offline
    // copy was updated while it ran); the running game is never swapped.
    virtual bool IsUpdateReady() const { return false; }
    // Raised once, when IsUpdateReady turns true. Applications that never update raise nothing.
    virtual EventView<> OnUpdateReady() { return {}; }
};

}  // namespace Engine
