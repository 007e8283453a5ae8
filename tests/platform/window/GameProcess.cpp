/*
 * Runs the game executable as a child process for tests: fork and exec with redirected output,
 * polling for its end, signals, and reading back what it wrote. _pid carries the state: it is
 * positive from Start until Wait collects the child, and the methods that signal or wait do
 * nothing without it.
 */
#include "tests/platform/window/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace Engine::Testing {

GameProcess::~GameProcess() {
    if (_pid > 0) {
        kill(_pid, SIGKILL);
        // SIGKILL cannot be ignored, so this blocking wait ends soon and leaves no zombie.
        waitpid(_pid, nullptr, 0);
    }
}

// True means only that the fork worked; a failed exec shows up later as status 127 from Wait.
bool GameProcess::Start(const Options& options) {
    _outputPath = options.outputPath;
    std::vector<std::string> argvText;
    argvText.push_back(TILETUBE_EXE);
    argvText.insert(argvText.end(), options.args.begin(), options.args.end());
    // These pointers lead into argvText, which must not change from here on; execv needs the
    // closing null.
    std::vector<char*> argv;
    argv.reserve(argvText.size() + 1);
    for (auto& a : argvText)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // A modifiable copy that lives until execv, because putenv keeps the pointer and does not copy
    // the text.
    std::vector<std::string> envText = options.setEnv;

    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        const int fd = open(_outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            // Both streams share one file offset, so their output is interleaved and does not
            // overwrite itself.
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
            close(fd);
        }
        for (const auto& name : options.unsetEnv)
            unsetenv(name.c_str());
        for (auto& entry : envText)
            putenv(entry.data());
        execv(argv[0], argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and buffers inherited from
        // the test process.
        _exit(127);
    }
    _pid = pid;
    return true;
}

int GameProcess::Wait(double seconds) {
    if (_pid <= 0)
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        int status = 0;
        // The child is polled before the deadline is checked, so Wait(0.0) still makes one check.
        const pid_t done = waitpid(_pid, &status, WNOHANG);
        if (done == _pid) {
            // The system may reuse a collected pid, so it is forgotten here. Later calls return
            // -1, so the caller must keep this first result.
            _pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void GameProcess::Signal(int signal) const {
    // The guard matters: kill with pid -1 would signal every process the user may signal.
    if (_pid > 0)
        kill(_pid, signal);
}

std::string GameProcess::Output() const {
    return ReadFile(_outputPath);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only builds a name and creates no file. The pid and the random number keep test processes
// running side by side apart.
std::string ScratchPath(const std::string& prefix, const std::string& suffix) {
    std::random_device seed;
    const auto name = prefix + std::to_string(getpid()) + "_" + std::to_string(seed()) + suffix;
    return (std::filesystem::temp_directory_path() / name).string();
}

}  // namespace Engine::Testing
