#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/DataWatcher.h"
#include "platform/core/Handle.h"

namespace Engine {

class AssetDatabase;
class DataErrors;
class DataNotice;
class World;

// Hot reload of the data folder under --watch. When the folder has settled after a change, it reads
// the whole folder again into a second database and checks it as --check-data does. A change that
// passes is taken into the running game's database (assets keep their objects and take the new
// values) and announced through AssetReload; one that fails is shown on screen and in the log with
// every problem, and the game goes on with the data it had. Nothing of the settings is touched.
class DataReloader final {
public:
    // The full check of a freshly read folder (the same one the game runs before its first frame).
    using Check = std::function<void(AssetDatabase&, DataErrors&)>;

    DataReloader(AssetDatabase& live, Check check, World& world,
                 DataWatcher::Mode mode = DataWatcher::Mode::Inotify);
    ~DataReloader();
    DataReloader(const DataReloader&) = delete;
    DataReloader& operator=(const DataReloader&) = delete;

    // Between frames: reloads when the folder has settled after a change.
    void Poll();
    // Reads, checks and (when sound) applies the folder now.
    void ReloadNow();
    DataWatcher::Mode mode() const { return _watcher.mode(); }

private:
    // Shows and logs the problems of a refused change; changed: the files that differ from the
    // running game's data.
    void Refuse(const std::vector<std::string>& lines, const std::vector<std::string>& changed);

    AssetDatabase& _live;
    Check _check;
    DataWatcher _watcher;
    Handle<DataNotice> _notice;
    std::vector<std::string> _shownErrors;  // the refused change on screen; empty when none
    std::set<std::string> _loggedErrors;    // problems logged since the data was last sound
};

}  // namespace Engine
