#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Engine::Testing {

// The real game executable running in a child process, its stdout and stderr going to one file.
// The destructor kills a child that is still running, so a failed test leaves nothing behind.
class GameProcess final {
public:
    struct Options {
        std::vector<std::string> args;
        // Variables removed from, then added to, the child's environment ("NAME=value").
        std::vector<std::string> unsetEnv;
        std::vector<std::string> setEnv;
        std::string outputPath;  // where stdout and stderr go
    };

    GameProcess() = default;
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Starts TILETUBE_EXE with the options; false when fork failed.
    bool Start(const Options& options);
    // Waits up to seconds for the child to end; the exit status, 128 + signal when a signal ended
    // it, or -1 when it is still running after the wait.
    int Wait(double seconds);
    bool Running() const { return _pid > 0; }
    pid_t pid() const { return _pid; }
    void Signal(int signal) const;
    // Everything the child wrote so far.
    std::string Output() const;

private:
    pid_t _pid = -1;
    std::string _outputPath;
};

// Reads a whole file; empty when it is missing.
std::string ReadFile(const std::string& path);
// A fresh scratch path under the system's temp folder: prefix + random part + suffix.
std::string ScratchPath(const std::string& prefix, const std::string& suffix);

}  // namespace Engine::Testing
