/*
 * Checks how tiles are regrouped among the holders: by kind, without gaps, and with tiles of one
 * kind keeping their order. Each test spawns a stage, puts tiles in chosen holders and then sorts,
 * either by calling UpdateSortedHolders() directly or by letting a matching pass finish. Tiles
 * change holder at once, while their movement runs on as a tween over later steps.
 */
#include "puzzle/holdersorting/HolderSortingService.h"

#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "puzzle/matching/MatchingService.h"
#include "tests/puzzle/support/PuzzleWorld.h"

using namespace Scripts;
using PuzzleTest::PuzzleWorld;

namespace {

TEST(HolderSortingServiceTest, KindsStandTogetherInOrderOfFirstAppearanceThenTheEmptyHolders) {
    struct Case {
        const char* before;
        const char* after;
    };
    // "CACBA" meets C, then A, then B, so both C lead, both A follow and B comes last: "CCAAB".
    const Case cases[] = {
        {"ABA..", "AAB.."}, {"AABBA", "AAABB"}, {"...B.", "B...."}, {"ABA.C", "AABC."},
        {"AAB..", "AAB.."}, {"CACBA", "CCAAB"}, {".....", "....."},
    };
    for (const Case& c : cases) {
        PuzzleWorld w;
        const std::string before = c.before;
        w.AddStage(static_cast<int>(before.size())).rings.push_back({});
        w.RegisterCore();
        w.BindPuzzle();
        w.Compose();
        w.Step();
        // Remembers which tile stood at each index before sorting, null for an empty holder, so a
        // tile that arrives in a formerly empty holder counts as moved.
        std::vector<Tile::TileView*> placed;
        for (std::size_t i = 0; i < before.size(); ++i)
            placed.push_back(before[i] == '.' ? nullptr
                                              : &w.PutTile(static_cast<int>(i), std::string(1, before[i])));
        auto& sorting =
            static_cast<HolderSorting::HolderSortingService&>(w.Get<HolderSorting::IHolderSortingService>());
        sorting.UpdateSortedHolders();
        EXPECT_EQ(w.HolderIds(), c.after) << c.before;
        // Only tiles that changed holder jump, and each now sits in its holder.
        const auto& holders = w.Get<Holder::IHolderService>().Holders();
        for (std::size_t i = 0; i < holders.size(); ++i) {
            Tile::TileView* t = holders[i]->Tile();
            if (!t)
                continue;
            EXPECT_EQ(t->transformCached->parent(), holders[i]->view->transformCached);
            const bool moved = placed[i] != t;
            // No step has run since the sort, so a moved tile must still be tweening. In "ABA.."
            // the first A stays still while the other two tiles jump.
            EXPECT_EQ(Engine::Tweens::IsTweening(t->transformCached), moved) << c.before << " holder " << i;
        }
    }
}

TEST(HolderSortingServiceTest, TilesOfAKindKeepTheirOrder) {
    PuzzleWorld w;
    w.AddStage(5).rings.push_back({});
    w.RegisterCore();
    w.BindPuzzle();
    w.Compose();
    w.Step();
    Tile::TileView& firstA = w.PutTile(0, "A");
    w.PutTile(1, "B");
    Tile::TileView& secondA = w.PutTile(3, "A");
    static_cast<HolderSorting::HolderSortingService&>(w.Get<HolderSorting::IHolderSortingService>())
        .UpdateSortedHolders();
    const auto& holders = w.Get<Holder::IHolderService>().Holders();
    // Compares the tiles themselves, since the ids would read the same if the two A had swapped.
    EXPECT_EQ(holders[0]->Tile(), &firstA);
    EXPECT_EQ(holders[1]->Tile(), &secondA);
    // The new holder is set at once, but the tile's position needs these steps to catch up with
    // it.
    w.Step(60);
    EXPECT_LT(
        (secondA.transformCached->position() - holders[1]->view->transformCached->position()).Magnitude(),
        1e-3f);
}

TEST(HolderSortingServiceTest, SortingAfterAPassClosesTheGaps) {
    PuzzleWorld w;
    w.AddStage(5).rings.push_back({});
    w.RegisterCore();
    w.BindPuzzle();
    w.Compose();
    w.Step();
    for (int i = 0; i < 3; ++i)
        w.PutTile(i, "A");
    w.PutTile(3, "B");
    static_cast<Matching::MatchingService&>(w.Get<Matching::IMatchingService>()).CollectHolders();
    // The pass has emptied the three A holders, yet B has not moved: sorting waits for the pass to
    // finish.
    EXPECT_EQ(w.HolderIds(), "...B.");
    w.Step(30);  // the pass's OnFinished
    EXPECT_EQ(w.HolderIds(), "B....");
}

}  // namespace
