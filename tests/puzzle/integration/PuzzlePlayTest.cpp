// The puzzle services composed as the core scene composes them, with the shipped configs and
// stages, played by a scripted ball: a stage is won and lost from start to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "frame/stages/StagesSet.h"
#include "localisation/tutorial/ITutorialService.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "puzzle/checking/ICheckingService.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/matching/IMatchingService.h"
#include "puzzle/tile/ITileService.h"
#include "shared/platform/IPlatformService.h"
#include "tests/puzzle/support/PuzzleWorld.h"

using namespace Scripts;
using PuzzleTest::PuzzleWorld;

namespace {

// Shipped ball: forward speed in world units per second.
constexpr float kBallSpeed = 12.0f;
// How fast the scripted player swings the ball around the wall, degrees per second.
constexpr float kTurnSpeed = 360.0f;

// Into [-180, 180), for any input: fmod keeps the sign of a negative one.
float Wrap180(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0.0f)
        degrees += 360.0f;
    return degrees - 180.0f;
}
float SlotAngleOf(const Engine::Vector3& p) {
    return std::atan2(p.x, p.y) * Engine::Mathf::Rad2Deg;
}

// The shipped catalogue played through the real puzzle services.
class Play {
public:
    explicit Play(int stageId, const char* setName = "ControlSet") {
        auto* set = PuzzleTest::Data().Get<Stages::StagesSet>(setName);
        w.stages = set->stages;
        w.prefs.SetInt("CurrentStage", stageId);
        w.RegisterCore();
        w.BindShippedPuzzle();
        w.Compose();
        connections.Add(w.Get<Collecting::ICollectingService>().OnCollected(),
                        [this](Tile::TileView& t) { log.push_back("collected " + t.GetId()); });
        connections.Add(
            w.Get<Matching::IMatchingService>().OnGroupCleared(),
            [this](const std::string& id, const std::vector<int>&) { log.push_back("cleared " + id); });
        connections.Add(w.Get<Checking::ICheckingService>().OnBallKilled(),
                        [this] { log.push_back("ballKilled"); });
        connections.Add(w.Stages().OnStageFinished(), [this](int, bool success) {
            log.push_back(success ? "won" : "lost");
            finished = true;
        });
        w.Step();  // the stage spawns
        w.Stages().StartCurrentStage();
    }

    // Plays until the stage ends (or the time runs out); steer picks the angle to head for.
    void Run(bool steer, float seconds = 120.0f) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !finished; ++frame) {
            auto& stages = w.Stages();
            // A tutorial step that freezes the game is read and dismissed, as a player taps it away.
            if (Engine::Time::timeScale() == 0.0f)
                container().Resolve<Tutorial::ITutorialService>().EndTutorial();
            if (stages.IsPlaying())
                z += kBallSpeed / 60.0f;
            if (steer) {
                const float diff = Wrap180(Target() - angle);
                const float step = kTurnSpeed / 60.0f;
                angle = Wrap180(angle + std::clamp(diff, -step, step));
            }
            const float a = angle * Engine::Mathf::Deg2Rad;
            Engine::Vector3 p = w.environment.GetPositionOnEnvironment({std::sin(a), std::cos(a), 0.0f});
            p.z = z;
            w.ball->MoveTo(p);
            w.Step();
        }
    }

    // The next tile ahead if it comes before the next ring, else the widest way through that ring
    // as it will stand when the ball gets there. A tile the player lets pass (missTile says which,
    // by its place in the stage) is steered round, well clear of its reach.
    float Target() const {
        const Platform::RingEntry* ring = nullptr;
        for (const auto& entry : container().Resolve<Platform::IPlatformService>().RingsToData())
            if (entry.ring->position().z >= z) {
                ring = &entry;
                break;
            }
        const float ringZ = ring ? ring->ring->position().z : 1e9f;
        int index = 0;
        for (const auto& handle : container().Resolve<Tile::ITileService>().AllTiles()) {
            const Tile::TileView* tile = handle.Get();
            const bool missed = missTile && missTile(index++);
            if (!tile)
                continue;
            const Engine::Vector3 p = tile->transformCached->position();
            if (!tile->isCollected && p.z >= z - 1.0f && p.z < ringZ)
                return missed ? Wrap180(SlotAngleOf(p) + 50.0f) : SlotAngleOf(p);
        }
        if (!ring || ring->data.platforms.empty())
            return angle;
        const float t = (ringZ - z) / kBallSpeed;
        const float spin = ring->data.isVisible ? ring->data.rotationSpeed * t : 0.0f;
        float best = angle, bestScore = -1e9f;
        for (int candidate = 0; candidate < 360; candidate += 2) {
            float clearance = 180.0f;
            for (const auto* piece : ring->data.platforms) {
                // A roll about +z turns slot angles the other way round.
                const float at = SlotAngleOf(piece->transformCached->position()) - spin;
                clearance = std::min(clearance, std::abs(Wrap180(static_cast<float>(candidate) - at)));
            }
            const float score =
                std::min(clearance, 40.0f) - 0.05f * std::abs(Wrap180(static_cast<float>(candidate) - angle));
            if (score > bestScore) {
                bestScore = score;
                best = static_cast<float>(candidate);
            }
        }
        return best;
    }

    Engine::Container& container() const { return const_cast<Engine::Container&>(w.container); }

    std::function<bool(int)> missTile;  // tiles (by index in the stage) the player lets pass
    PuzzleWorld w;
    std::vector<std::string> log;
    bool finished = false;
    float z = 0.0f;
    float angle = 180.0f;             // the ball starts at the bottom
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

TEST(PuzzlePlayTest, TheFirstStageIsLostRollingStraightAndWonSteering) {
    Play straight(0);
    straight.Run(false);
    EXPECT_EQ(straight.log, (std::vector<std::string>{"ballKilled", "lost"}));
    Play steered(0);
    steered.Run(true);
    EXPECT_EQ(steered.log, (std::vector<std::string>{"won"}));
    EXPECT_EQ(steered.w.ball->kills, 0);
}

TEST(PuzzlePlayTest, RollingStraightIntoThePlatformOfTheThirdStageLoses) {
    Play play(2);
    play.Run(false);
    ASSERT_GE(play.log.size(), 2u);
    EXPECT_EQ(play.log[play.log.size() - 2], "ballKilled");
    EXPECT_EQ(play.log.back(), "lost");
    EXPECT_EQ(play.w.ball->kills, 1);
    EXPECT_FALSE(play.w.Stages().IsSuccessful());
}

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers a stage plays about ten times slower; they look for memory faults, which a
// spread of stages (every seventh, so every theme, kind count and holder count) finds as well as
// all of them. The default build plays every stage.
constexpr std::size_t kStageStride = 7;
#else
constexpr std::size_t kStageStride = 1;
#endif

TEST(PuzzlePlayTest, EveryShippedStageCanBeWonByAPlayerWhoSteers) {
    // Every stage of every set, each played once as its set would place it (the main set holds
    // most of the other set's stages too).
    std::set<std::string> played;
    std::size_t seen = 0;
    for (const char* setName : {"ControlSet", "FastSet"}) {
        SCOPED_TRACE(setName);
        const auto* set = PuzzleTest::Data().Get<Stages::StagesSet>(setName);
        ASSERT_NE(set, nullptr);
        ASSERT_GE(set->stages.size(), 40u);
        for (std::size_t id = 0; id < set->stages.size(); ++id) {
            if (!played.insert(set->stages[id]->name()).second || seen++ % kStageStride != 0)
                continue;
            Play play(static_cast<int>(id), setName);
            play.Run(true);
            const auto cleared = std::count_if(play.log.begin(), play.log.end(), [](const std::string& e) {
                return e.rfind("cleared", 0) == 0;
            });
            EXPECT_EQ(play.log.empty() ? "" : play.log.back(), "won")
                << set->stages[id]->name() << ": " << ::testing::PrintToString(play.log);
            // Every stage after the first, which teaches steering alone, has tiles to clear.
            if (id > 0) {
                EXPECT_GE(cleared, 1) << set->stages[id]->name();
            }
        }
    }
    EXPECT_GE(played.size(), 88u);  // every distinct stage was reached (and, in the default build, played)
}

// A new player lets tiles pass; what it leaves behind never clears, but it must not lose the stage
// for it: the holders never fill however many tiles are missed, and which. A late stage of each
// pass through the main set (the most kinds and tiles), each with two patterns of misses.
TEST(PuzzlePlayTest, TilesLetPassNeverLoseALateStage) {
    const auto* set = PuzzleTest::Data().Get<Stages::StagesSet>("ControlSet");
    ASSERT_NE(set, nullptr);
    const std::function<bool(int)> patterns[] = {
        [](int i) { return i % 3 == 0; },  // one tile of every three
        [](int i) { return i % 2 == 1; },  // every other tile
    };
    for (std::size_t id : {std::size_t{40}, set->stages.size() - 1}) {
        ASSERT_LT(id, set->stages.size());
        for (std::size_t k = 0; k < std::size(patterns); ++k) {
            SCOPED_TRACE(set->stages[id]->name() + " pattern " + std::to_string(k));
            Play play(static_cast<int>(id));
            play.missTile = patterns[k];
            play.Run(true);
            const auto collected = std::count_if(play.log.begin(), play.log.end(), [](const std::string& e) {
                return e.rfind("collected", 0) == 0;
            });
            const auto tiles = std::count_if(set->stages[id]->rings.begin(), set->stages[id]->rings.end(),
                                             [](const auto& ring) { return ring.tile != nullptr; });
            EXPECT_GE(collected, 1) << "the pattern leaves some tiles to collect";
            EXPECT_LT(collected, tiles) << "the player let no tile pass";
            EXPECT_EQ(play.log.empty() ? "" : play.log.back(), "won") << ::testing::PrintToString(play.log);
        }
    }
}

}  // namespace
