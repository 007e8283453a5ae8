#pragma once

#include <chrono>
#include <map>
#include <string>
#include <utility>

namespace Engine {

// Tells when files below the data folder change, without blocking the frame: through inotify on
// Linux (every folder watched, new folders added as they appear), by comparing modification times
// and sizes a few times a second where inotify is not to be had, and not at all on the web (the
// page has no data folder to edit). Changes are reported once they have settled, so that an editor
// that saves in steps (a temporary file, then a rename) causes one report, not three.
class DataWatcher final {
public:
    enum class Mode { Inotify, Poll, None };

    // Starts watching dataDir; Poll asks for the fallback even where inotify exists (tests).
    explicit DataWatcher(std::string dataDir, Mode wanted = Mode::Inotify);
    ~DataWatcher();
    DataWatcher(const DataWatcher&) = delete;
    DataWatcher& operator=(const DataWatcher&) = delete;

    Mode mode() const { return _mode; }
    // True once something changed and nothing more has changed for the settling time; the change is
    // then taken (the next call is false until something changes again). Call it once a frame.
    bool TakeSettledChange();

    // Quiet time after the last change before it is reported.
    static constexpr std::chrono::milliseconds kSettle{60};
    // How often the fallback walks the folder.
    static constexpr std::chrono::milliseconds kPollEvery{200};

private:
    using Clock = std::chrono::steady_clock;
    // Reads what inotify has queued; true when it reported a change.
    bool DrainInotify();
    void AddWatches(const std::string& folder);
    // The fallback: true when a walk finds a file added, removed, or with another time or size.
    bool PollChanged();
    std::map<std::string, std::pair<long long, long long>> Stamps() const;

    std::string _dataDir;
    Mode _mode = Mode::None;
    [[maybe_unused]] int _fd = -1;        // inotify's; unused where there is none (the web)
    std::map<int, std::string> _folders;  // inotify watch -> folder
    std::map<std::string, std::pair<long long, long long>> _stamps;
    Clock::time_point _nextPoll{};
    bool _pending = false;
    Clock::time_point _lastChange{};
};

}  // namespace Engine
