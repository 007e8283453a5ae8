/*
 * Checks every loaded tile kind for an empty or shared id in one pass over the kinds sorted by
 * path, adding each problem to errors and going on, so one run reports them all.
 */
#include "shared/tile/TileIdCheck.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "shared/tile/TileConfig.h"

namespace Scripts::Tile {

void CheckTileIds(const Engine::AssetDatabase& db, Engine::DataErrors& errors) {
    std::vector<TileConfig*> kinds = db.All<TileConfig>();
    // In file order, so the report names the same file whatever order the folder lists them in.
    std::sort(kinds.begin(), kinds.end(),
              [](const TileConfig* a, const TileConfig* b) { return a->path() < b->path(); });
    std::map<std::string, const TileConfig*> owners;
    for (const TileConfig* kind : kinds) {
        if (kind->id.empty()) {
            errors.Add(kind->path(), "id", "expected a non-empty id: tiles match by it");
            continue;
        }
        // emplace leaves the first owner in place when the id is taken: files a, b and c with one
        // id give two errors, on b and on c, both naming a.
        const auto [it, added] = owners.emplace(kind->id, kind);
        if (!added)
            errors.Add(kind->path(), "id",
                       "the id \"" + kind->id + "\" is also the id of " + it->second->path() +
                           ": the two kinds would match each other");
    }
}

}  // namespace Scripts::Tile
