/*
 * Turns file activity below one folder into a single yes per burst of changes. The constructor
 * settles on one source: inotify events, or snapshots of times and sizes compared on a timer.
 * TakeSettledChange asks that source on each call, restarts the quiet time whenever something
 * changed and answers true once that time has run out. _folders maps each inotify watch to its
 * path, which is needed to follow folders made later.
 */
#include "platform/assets/DataWatcher.h"

#include <filesystem>
#include <system_error>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#define TILETUBE_HAS_INOTIFY 1
#endif

namespace fs = std::filesystem;

namespace Engine {

DataWatcher::DataWatcher(std::string dataDir, Mode wanted) : _dataDir(std::move(dataDir)) {
#ifdef __EMSCRIPTEN__
    (void)wanted;
    _mode = Mode::None;
    return;
#else
    if (wanted == Mode::None)
        return;
#ifdef TILETUBE_HAS_INOTIFY
    if (wanted == Mode::Inotify) {
        _fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // When inotify cannot be opened, control falls through to polling, so mode() can differ
        // from the mode asked for.
        if (_fd >= 0) {
            _mode = Mode::Inotify;
            // The iterator below visits only what lies inside the folder, so the folder itself is
            // watched first.
            AddWatches(_dataDir);
            std::error_code error;
            for (fs::recursive_directory_iterator it(_dataDir, error), end; !error && it != end;
                 it.increment(error))
                if (it->is_directory(error) && !it->is_symlink(error))
                    AddWatches(it->path().string());
            return;
        }
    }
#endif
    _mode = Mode::Poll;
    // This first snapshot is the baseline; without it the first poll would take the files already
    // there for a change.
    _stamps = Stamps();
    _nextPoll = Clock::now() + kPollEvery;
#endif
}

DataWatcher::~DataWatcher() {
#ifdef TILETUBE_HAS_INOTIFY
    if (_fd >= 0)
        close(_fd);
#endif
}

void DataWatcher::AddWatches(const std::string& folder) {
#ifdef TILETUBE_HAS_INOTIFY
    const int wd = inotify_add_watch(_fd, folder.c_str(),
                                     IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE |
                                         IN_DELETE_SELF | IN_MODIFY | IN_ONLYDIR);
    if (wd >= 0)
        _folders[wd] = folder;
#else
    (void)folder;
#endif
}

bool DataWatcher::DrainInotify() {
    bool changed = false;
#ifdef TILETUBE_HAS_INOTIFY
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t got = read(_fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Advance before the checks, so that the continue below still moves on. An event is
            // its header plus len bytes of padded name: a 16-byte header with len 16 moves at by
            // 32.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->mask & IN_IGNORED) {
                // The kernel sends this once a watch is gone, for example with its folder; it is
                // bookkeeping and does not count as a change.
                _folders.erase(event->wd);
                continue;
            }
            changed = true;
            // A folder made (or moved in) after the start is watched too, with what it already holds.
            if ((event->mask & IN_ISDIR) && (event->mask & (IN_CREATE | IN_MOVED_TO)) && event->len > 0) {
                // An event carries only a name inside the watched folder; the watch number gives
                // the path in front of it.
                auto folder = _folders.find(event->wd);
                if (folder != _folders.end()) {
                    const std::string made = folder->second + "/" + event->name;
                    AddWatches(made);
                    std::error_code error;
                    for (fs::recursive_directory_iterator it(made, error), end; !error && it != end;
                         it.increment(error))
                        if (it->is_directory(error) && !it->is_symlink(error))
                            AddWatches(it->path().string());
                }
            }
        }
    }
#endif
    return changed;
}

std::map<std::string, std::pair<long long, long long>> DataWatcher::Stamps() const {
    std::map<std::string, std::pair<long long, long long>> out;
    std::error_code error;
    for (fs::recursive_directory_iterator it(_dataDir, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError))
            continue;
        const auto time = it->last_write_time(fileError);
        const auto size = it->file_size(fileError);
        if (fileError)
            continue;
        out[it->path().string()] = {static_cast<long long>(time.time_since_epoch().count()),
                                    static_cast<long long>(size)};
    }
    return out;
}

bool DataWatcher::PollChanged() {
    const auto now = Clock::now();
    if (now < _nextPoll)
        return false;
    // Counted from now and not from the last due time, so a long frame is followed by one walk,
    // not several to catch up.
    _nextPoll = now + kPollEvery;
    auto stamps = Stamps();
    if (stamps == _stamps)
        return false;
    _stamps = std::move(stamps);
    return true;
}

bool DataWatcher::TakeSettledChange() {
    bool changed = false;
    if (_mode == Mode::Inotify)
        changed = DrainInotify();
    else if (_mode == Mode::Poll)
        changed = PollChanged();
    const auto now = Clock::now();
    if (changed) {
        _pending = true;
        // Each change restarts the quiet time: with inotify events seen at 0 ms and 40 ms and a
        // settling time of 60 ms, the first true comes at 100 ms or later. When polling, the next
        // call that finds nothing new reports it.
        _lastChange = now;
        return false;
    }
    // The fallback sees a change only when it walks, so the walk itself is the settling time.
    const auto settle = _mode == Mode::Poll ? std::chrono::milliseconds(0) : kSettle;
    if (_pending && now - _lastChange >= settle) {
        _pending = false;
        return true;
    }
    return false;
}

}  // namespace Engine
