#include "platform/runtime/DataReloader.h"

#include <chrono>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetReload.h"
#include "platform/assets/DataErrors.h"
#include "platform/core/Log.h"
#include "platform/runtime/DataNotice.h"

namespace Engine {
namespace {

std::string JoinFiles(const std::vector<std::string>& files) {
    std::string out;
    for (const std::string& file : files)
        out += (out.empty() ? "" : ", ") + file;
    return out;
}

}  // namespace

DataReloader::DataReloader(AssetDatabase& live, Check check, World& world, DataWatcher::Mode mode)
    : _live(live),
      _check(std::move(check)),
      _watcher(live.dataDir(), mode),
      _notice(DataNotice::Create(world)) {
    switch (_watcher.mode()) {
        case DataWatcher::Mode::Inotify:
            Log::Info("Watching " + live.dataDir() + " for changes");
            break;
        case DataWatcher::Mode::Poll:
            Log::Info("Watching " + live.dataDir() + " for changes (by polling)");
            break;
        case DataWatcher::Mode::None:
            Log::Info("--watch: this build has no data folder to watch");
            break;
    }
}

DataReloader::~DataReloader() = default;

void DataReloader::Poll() {
    if (_watcher.TakeSettledChange())
        ReloadNow();
}

void DataReloader::ReloadNow() {
    const auto began = std::chrono::steady_clock::now();
    std::vector<std::string> changed;
    AssetDatabase::AdoptResult adopted;
    {
        // The fresh read is only a candidate: the game keeps using its own database throughout.
        AssetDatabase candidate(_live.dataDir());
        DataErrors errors;
        candidate.LoadAll(errors);
        if (_check)
            _check(candidate, errors);
        if (!errors.empty()) {
            // The same refusal again (a save that changed nothing the check cares about) is not
            // logged twice.
            if (errors.lines() != _shownErrors) {
                for (const std::string& line : errors.lines())
                    Log::Error("data error: " + line);
                Log::Warning("Reload refused: " + std::to_string(errors.size()) +
                             " data error(s); the game goes on with the data it had");
                _shownErrors = errors.lines();
            }
            if (DataNotice* notice = _notice.Get())
                notice->ShowErrors(errors.lines());
            return;
        }
        changed = _live.ChangedFiles(candidate);
        if (!changed.empty())
            _live.AdoptChanges(candidate, changed, adopted);
    }
    const bool wasRefused = !_shownErrors.empty();
    _shownErrors.clear();
    if (changed.empty()) {
        // Back to what the game already runs on: the earlier refusal no longer stands.
        if (wasRefused) {
            Log::Info("Reload: the data is sound again, with nothing new to apply");
            if (DataNotice* notice = _notice.Get())
                notice->Hide();
        }
        return;
    }
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    Log::Info("Reloaded " + JoinFiles(changed) + " (checked in " + std::to_string(took.count()) + " ms)");
    for (const std::string& line : adopted.notApplied)
        Log::Warning("Reload: " + line);
    if (DataNotice* notice = _notice.Get())
        notice->ShowApplied("Reloaded " + JoinFiles(changed));
    ReloadedAssets reloaded;
    reloaded.assets.assign(adopted.assets.begin(), adopted.assets.end());
    AssetReload::Raise(reloaded);
}

}  // namespace Engine
