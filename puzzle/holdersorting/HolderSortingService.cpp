/*
 * Reassigns tiles among the holders so that equal tiles stand together, starting from the first
 * holder. A stage spawn resets the sorted list, while a collected tile or a finished clearing pass
 * triggers a regroup. The regroup orders the holders by key, reads the tiles in that order and
 * deals them back by holder index. The holders keep their places; only their tile handles and the
 * tiles' parents change.
 */
#include "puzzle/holdersorting/HolderSortingService.h"

#include <algorithm>

namespace Scripts::HolderSorting {

using Holder::TileHolder;

namespace {
// Grouping key: the tile's id when a tile reference is set at all (alive or not), else none.
bool SameKey(const TileHolder& a, const TileHolder& b) {
    const bool aSet = a.tile.Raw() != nullptr;
    const bool bSet = b.tile.Raw() != nullptr;
    if (!aSet || !bSet)
        return aSet == bSet;
    const Tile::TileView* ta = a.tile.Get();
    const Tile::TileView* tb = b.tile.Get();
    // A destroyed tile has no id to read, so two dead references match each other but not a live
    // tile.
    if (!ta || !tb)
        return ta == tb;
    return ta->GetId() == tb->GetId();
}
}  // namespace

void HolderSortingService::Construct(HolderSortingConfig& config, Holder::IHolderService& holderService,
                                     Collecting::ICollectingService& collectingService,
                                     Matching::IMatchingService& matchingService,
                                     Stages::IStagesService& stagesService) {
    _config = &config;
    _holderService = &holderService;
    _connections.Add(stagesService.OnStageSpawned(), [this](int, const Stages::StageConfig&) {
        _sortedHolders.assign(_holderService->Holders().begin(), _holderService->Holders().end());
    });
    _connections.Add(collectingService.OnCollected(), [this](Tile::TileView&) { UpdateSortedHolders(); });
    // The cleared holders have already given up their tiles when this is raised, so the regroup
    // closes the gaps.
    _connections.Add(matchingService.OnFinished(), [this] { UpdateSortedHolders(); });
}

void HolderSortingService::UpdateSortedHolders() {
    const std::vector<TileHolder*>& holders = _holderService->Holders();
    if (holders.empty() ||
        std::all_of(holders.begin(), holders.end(), [](const TileHolder* h) { return h->IsEmpty(); }))
        return;
    // Groups in the order of their first member; within a group, array order.
    _groupKeys.clear();
    for (TileHolder* h : holders)
        if (std::none_of(_groupKeys.begin(), _groupKeys.end(),
                         [h](const TileHolder* k) { return SameKey(*k, *h); }))
            _groupKeys.push_back(h);
    _sortedHolders.clear();
    for (const TileHolder* key : _groupKeys) {
        bool anyEmpty = false;
        for (const TileHolder* h : holders)
            if (SameKey(*key, *h) && h->IsEmpty())
                anyEmpty = true;
        // The group of holders without a tile is left out here and appended below.
        if (anyEmpty)
            continue;
        for (TileHolder* h : holders)
            if (SameKey(*key, *h))
                _sortedHolders.push_back(h);
    }
    // Unset and destroyed tiles have different keys but both count as empty, so this pass gathers
    // them together in index order.
    for (TileHolder* h : holders)
        if (h->IsEmpty() &&
            std::find(_sortedHolders.begin(), _sortedHolders.end(), h) == _sortedHolders.end())
            _sortedHolders.push_back(h);
    // The tiles are copied out before any handle is written, because dealing overwrites holders
    // that later entries still refer to. Holders with A, B, A and nothing give A, A, B, null:
    // holder 1 takes the second A, holder 2 takes B, and holders 0 and 3 are skipped as unchanged.
    _tiles.clear();
    for (const TileHolder* h : _sortedHolders)
        _tiles.push_back(h->Tile());
    const std::size_t n = std::min(holders.size(), _tiles.size());
    for (std::size_t i = 0; i < n; ++i) {
        TileHolder& holder = *holders[i];
        Tile::TileView* tile = _tiles[i];
        if (holder.Tile() == tile)
            continue;
        holder.tile = tile;
        if (tile) {
            tile->transformCached->SetParent(holder.view->transformCached, true);
            tile->MoveToHolder(0.5f);
        }
    }
}

}  // namespace Scripts::HolderSorting
