#pragma once

#include <vector>

#include "frame/stages/IStagesService.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/holder/IHolderService.h"
#include "puzzle/holdersorting/HolderSortingConfig.h"
#include "puzzle/holdersorting/IHolderSortingService.h"
#include "puzzle/matching/IMatchingService.h"

namespace Scripts::HolderSorting {

class HolderSortingService final : public IHolderSortingService {
public:
    void Construct(HolderSortingConfig& config, Holder::IHolderService& holderService,
                   Collecting::ICollectingService& collectingService,
                   Matching::IMatchingService& matchingService, Stages::IStagesService& stagesService);

    // Regroups the held tiles: kinds in order of first appearance, then the empty holders.
    void UpdateSortedHolders();
    const std::vector<Holder::TileHolder*>& SortedHolders() const { return _sortedHolders; }

private:
    HolderSortingConfig* _config = nullptr;
    Holder::IHolderService* _holderService = nullptr;
    std::vector<Holder::TileHolder*> _sortedHolders;
    std::vector<Holder::TileHolder*> _groupKeys;  // first holder of each group, reused between sorts
    std::vector<Tile::TileView*> _tiles;
    Engine::Connections _connections;
};

}  // namespace Scripts::HolderSorting
