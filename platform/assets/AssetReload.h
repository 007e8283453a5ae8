#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Event.h"

namespace Engine {

class Asset;

// The running game's assets that a reload of the data folder gave new values (under --watch).
struct ReloadedAssets {
    std::vector<const Asset*> assets;

    bool Contains(const Asset* asset) const {
        return asset && std::find(assets.begin(), assets.end(), asset) != assets.end();
    }
};

// Raised between frames after a checked change of the data folder was applied: services that keep
// something worked out from their config (a translation table, the stage on screen) bring it up to
// date. Assets keep their objects, so every pointer to one already sees the new values.
class AssetReload final {
public:
    static EventView<const ReloadedAssets&> Applied() { return Instance(); }
    static void Raise(const ReloadedAssets& reloaded) { Instance().Raise(reloaded); }

private:
    static Event<const ReloadedAssets&>& Instance() {
        static Event<const ReloadedAssets&> event;
        return event;
    }
};

}  // namespace Engine
