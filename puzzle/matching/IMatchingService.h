#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "puzzle/holder/TileHolder.h"

namespace Scripts::Matching {

// Groups that can be cleared, by tile id in the order the ids were first found.
using MatchMap = std::vector<std::pair<std::string, std::vector<Holder::TileHolder*>>>;

// Finds groups of equal neighbouring tiles in the holders and clears them.
class IMatchingService {
public:
    virtual ~IMatchingService() = default;
    // The groups that can be cleared now; of each list only the first group-size entries are cleared.
    virtual MatchMap GetMatches() const = 0;
    // Whether GetMatches would find a group; without building the map.
    virtual bool HasMatches() const { return !GetMatches().empty(); }
    // Raised once per clearing pass, when the first tile of the pass has finished its animation.
    virtual Engine::EventView<> OnFinished() = 0;
    // Raised at the end of a clearing pass that found at least one group.
    virtual Engine::EventView<> OnCollected() = 0;
    // Raised for each group a pass clears: its tile id and the indices of its holders.
    virtual Engine::EventView<const std::string&, const std::vector<int>&> OnGroupCleared() = 0;
};

}  // namespace Scripts::Matching
