#include "platform/app/DesktopApplication.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "platform/app/AppVersion.h"
#include "platform/app/BrowserUrl.h"
#include "platform/app/LanguageCode.h"

extern char**
    environ;  // NOLINT(readability-redundant-declaration): unistd.h declares it only with _GNU_SOURCE

namespace Engine {

DesktopApplication::DesktopApplication(std::string opener)
    : _opener(std::move(opener)),
      _language(LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"))) {}

DesktopApplication::~DesktopApplication() {
    ReapFinishedOpeners();
}

std::string DesktopApplication::Version() const {
    return std::string(kApplicationVersion);
}

// The address goes to the opener as one argv element through posix_spawnp, never through a shell,
// so nothing in it is ever interpreted. The child gets no stdin and none of our files beyond
// stdout and stderr, and a session of its own so the browser outlives the game.
bool DesktopApplication::OpenUrl(const std::string& url) {
    ReapFinishedOpeners();
    if (!IsBrowserUrl(url))
        return false;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

    std::string program = _opener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int result = posix_spawnp(&child, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
        return false;

    _openers.push_back(child);
    _onOpenUrl.Raise(url);
    return true;
}

void DesktopApplication::Quit() {
    _quitRequested = true;
    _onQuit.Raise();
}

// Openers end within moments of handing the address on; collect them so none lingers as a zombie.
void DesktopApplication::ReapFinishedOpeners() {
    std::erase_if(_openers, [](pid_t pid) {
        int status = 0;
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace Engine
