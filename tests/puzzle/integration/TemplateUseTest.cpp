// Templates built again and again in play (tiles and platforms at every stage spawn) leave nothing
// behind in the asset database: what the data check needed was remembered when it ran.
#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/runtime/DataFileCheck.h"
#include "platform/scene/World.h"
#include "puzzle/goal/GoalView.h"
#include "puzzle/tile/TileView.h"
#include "tests/puzzle/support/PuzzleWorld.h"

namespace {

TEST(TemplateUse, TemplatesBuiltInPlayAddNothingToTheDatabase) {
    PuzzleTest::PuzzleWorld w;
    Engine::AssetDatabase& db = PuzzleTest::Data();
    Engine::DataErrors errors;
    db.CheckTrees(errors);
    db.CheckBuildList(errors);
    Engine::CheckDataFiles(db, errors, false);
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    const std::size_t before = db.RememberedUses();
    for (int i = 0; i < 50; ++i) {
        auto* tile = w.tilesConfig.prefab.Instantiate({0, 0, 30}, Engine::Quaternion::Identity());
        ASSERT_NE(tile, nullptr);
        w.world.Destroy(&tile->gameObject());
        // The goal widget names its pictures by file.
        auto* goal = w.goalConfig.prefab.Instantiate();
        ASSERT_NE(goal, nullptr);
        w.world.Destroy(&goal->gameObject());
        w.Step();
    }
    EXPECT_EQ(db.RememberedUses(), before);
}

}  // namespace
