// Rules every shipped stage keeps, whatever its designer changes: the tile order alone never fills
// the holders, nor do the leftovers of tiles let pass, every kind comes in whole groups, and each
// wall leaves a way through.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "frame/stages/StagesInstaller.h"
#include "frame/stages/StagesSet.h"
#include "puzzle/matching/MatchingConfig.h"
#include "shared/platform/RingDefinition.h"
#include "shared/tile/TileConfig.h"
#include "tests/puzzle/support/PuzzleWorld.h"

using namespace Scripts;

namespace {

constexpr int kSlots = 18;  // slots round a ring at the shipped 20 degrees apart

// Holders in use after picking up every tile of the stage in ring order, as the game regroups
// and clears them; the worst pick-up that completes no group, and whether it filled every holder.
struct Pressure {
    int peak = 0;
    bool fills = false;
};
Pressure PressureOf(const Stages::StageConfig& stage, int groupSize) {
    std::map<std::string, int> held;
    Pressure p;
    int inUse = 0;
    for (const auto& ring : stage.rings) {
        if (!ring.tile)
            continue;
        int& n = held[ring.tile->id];
        ++n;
        ++inUse;
        if (n == groupSize) {
            n = 0;
            inUse -= groupSize;
            continue;
        }
        p.peak = std::max(p.peak, inUse);
        p.fills = p.fills || inUse >= stage.holdersCount;
    }
    return p;
}

}  // namespace

TEST(CatalogueRules, EveryShippedStageCanBeClearedAndPassed) {
    auto& data = PuzzleTest::Data();
    const int groupSize = data.Get<Matching::MatchingConfig>("TileMatching")->collectingCount;
    const auto* installer = data.Get<Stages::StagesInstaller>("StagesInstaller");
    ASSERT_NE(installer, nullptr);
    ASSERT_GE(installer->stagesSets.size(), 2u) << "one set leaves the installer nothing to choose";
    for (const Stages::StagesSet* set : installer->stagesSets) {
        ASSERT_GE(set->stages.size(), 40u) << set->setId;
        for (const Stages::StageConfig* stage : set->stages) {
            SCOPED_TRACE(stage->name());
            ASSERT_FALSE(stage->rings.empty());
            const Pressure p = PressureOf(*stage, groupSize);
            EXPECT_FALSE(p.fills) << "taking every tile in order fills all " << stage->holdersCount
                                  << " holders";
            EXPECT_LE(p.peak, stage->holdersCount - 2) << "a player who misses one tile can be squeezed";
            std::map<std::string, int> kinds;
            for (const auto& ring : stage->rings) {
                if (ring.tile)
                    ++kinds[ring.tile->id];
                bool any = false, open = false;
                for (int k = 0; k < kSlots; ++k) {
                    const bool placed = k < static_cast<int>(ring.platforms.size()) && ring.platforms[k];
                    any = any || placed;
                    open = open || !placed;
                }
                EXPECT_TRUE(!any || open) << "a ring with no gap";
            }
            for (const auto& [id, count] : kinds)
                EXPECT_EQ(count % groupSize, 0) << id << " does not come in whole groups";
            // Tiles a player lets pass leave at most groupSize - 1 of a kind that nothing clears:
            // those leftovers must never fill the holders.
            EXPECT_LT(kinds.size() * static_cast<std::size_t>(groupSize - 1),
                      static_cast<std::size_t>(stage->holdersCount))
                << kinds.size() << " kinds: missed tiles can fill the holders with leftovers";
            // Goals ask for what the stage holds.
            for (const auto& goal : stage->goals)
                EXPECT_EQ(goal.count, kinds[goal.tile->id]) << goal.tile->id;
        }
    }
}

TEST(CatalogueRules, TheFirstStageTeachesSteeringOnly) {
    const auto* set = PuzzleTest::Data().Get<Stages::StagesSet>("ControlSet");
    ASSERT_NE(set, nullptr);
    const Stages::StageConfig& first = *set->stages.front();
    // The ball starts at the bottom, slot 9: the first wall blocks it there and opens a gap of at
    // least five slots within a quarter turn. (Rings before it may stand bare, for the hint card.)
    const auto wallRing = std::find_if(first.rings.begin(), first.rings.end(),
                                       [](const auto& ring) { return !ring.platforms.empty(); });
    ASSERT_NE(wallRing, first.rings.end());
    const auto& wall = wallRing->platforms;
    ASSERT_EQ(wall.size(), static_cast<std::size_t>(kSlots));
    EXPECT_TRUE(wall[9]);
    int gap = 0;
    for (int k = 4; k <= 14; ++k)
        gap += wall[k] ? 0 : 1;
    EXPECT_GE(gap, 5);
    for (const auto& ring : first.rings)
        EXPECT_EQ(ring.tile, nullptr) << "tiles come on the second stage";
}
