// The snake's wall search answers every point a stage of play asks exactly as the scan of all 360
// points does (the points recorded from the game, the wall as the holders build it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "puzzle/holder/WallPoints.h"
#include "session/GameSession.h"

namespace {

TEST(WallPointsInPlayTest, EveryQueryOfAStageIsAnsweredAsTheScanAnswersIt) {
    const Bench::SnakeQueries play = Bench::RecordSnakeQueries();
    ASSERT_EQ(play.error, "");
    ASSERT_EQ(play.wall.size(), 360u);
    // A stage of snake play: a hundred holders ask on every frame.
    ASSERT_GT(play.queries.size(), 100000u);
    Scripts::Holder::WallPoints wall;
    wall.Assign(play.wall);
    std::size_t differ = 0;
    float farthest = 0.0f;
    for (const Engine::Vector3& q : play.queries) {
        farthest = std::max(farthest, std::hypot(q.x, q.y));
        if (wall.Nearest(q.x, q.y) != wall.NearestByScan(q.x, q.y) && ++differ <= 5)
            ADD_FAILURE() << "(" << q.x << ", " << q.y << "): " << wall.Nearest(q.x, q.y) << " against "
                          << wall.NearestByScan(q.x, q.y);
    }
    EXPECT_EQ(differ, 0u) << "of " << play.queries.size() << " queries";
    std::printf("%zu queries from play, out to %.1f world units from the axis\n", play.queries.size(),
                static_cast<double>(farthest));
}

}  // namespace
