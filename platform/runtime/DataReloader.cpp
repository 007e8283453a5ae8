#include "platform/runtime/DataReloader.h"

#include <algorithm>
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

void DataReloader::Refuse(const std::vector<std::string>& lines, const std::vector<std::string>& changed) {
    // A broken file also breaks the files that use it ("no config asset named ..."): the problems
    // in the files that changed come first and are the errors; those in files that did not change
    // follow from them and are counted. When only unchanged files have problems (a file they use was
    // removed), those are the errors.
    const auto fileOf = [](const std::string& line) { return line.substr(0, line.find(": ")); };
    // "file: field" of a "file: field: problem" line.
    const auto placeOf = [](const std::string& line) {
        const std::size_t file = line.find(": ");
        return file == std::string::npos ? line : line.substr(0, line.find(": ", file + 2));
    };
    const auto stemOf = [](const std::string& file) {
        const std::size_t slash = file.rfind('/');
        const std::string name = file.substr(slash == std::string::npos ? 0 : slash + 1);
        return name.substr(0, name.rfind('.'));
    };
    std::set<std::string> broken;  // names of the changed files that have problems of their own
    for (const std::string& line : lines)
        if (std::find(changed.begin(), changed.end(), fileOf(line)) != changed.end())
            broken.insert(stemOf(fileOf(line)));
    std::set<std::string> followingPlaces;
    for (const std::string& line : lines) {
        const bool inChanged = std::find(changed.begin(), changed.end(), fileOf(line)) != changed.end();
        bool namesBroken = false;
        for (const std::string& name : broken)
            if (name != stemOf(fileOf(line)) && line.find("\"" + name + "\"") != std::string::npos)
                namesBroken = true;
        if (!inChanged || namesBroken)
            followingPlaces.insert(placeOf(line));
    }
    std::vector<std::string> direct;
    std::vector<std::string> following;
    for (const std::string& line : lines)
        (followingPlaces.count(placeOf(line)) ? following : direct).push_back(line);
    if (direct.empty())
        direct.swap(following);
    // A problem that stands from one save to the next is logged once.
    for (const std::string& line : direct)
        if (_loggedErrors.insert(line).second)
            Log::Error("data error: " + line);
    if (lines != _shownErrors) {
        if (!following.empty())
            Log::Warning("Reload: " + std::to_string(following.size()) +
                         " problem(s) in files that use the broken ones, the first: " + following.front());
        Log::Warning("Reload refused: " + std::to_string(lines.size()) +
                     " data error(s); the game goes on with the data it had");
    }
    _shownErrors = lines;
    std::vector<std::string> shown = direct;
    if (!following.empty())
        shown.push_back(std::to_string(following.size()) + " problem(s) in files that use them");
    if (DataNotice* notice = _notice.Get())
        notice->ShowErrors(shown);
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
            Refuse(errors.lines(), _live.ChangedFiles(candidate));
            return;
        }
        changed = _live.ChangedFiles(candidate);
        if (!changed.empty())
            _live.AdoptChanges(candidate, changed, adopted);
    }
    const bool wasRefused = !_shownErrors.empty();
    _shownErrors.clear();
    _loggedErrors.clear();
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
