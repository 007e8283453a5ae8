#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ball_run/announcements/AnnouncementsConfig.h"
#include "ball_run/ball/IBallService.h"
#include "ball_run/camera/ICameraService.h"
#include "ball_run/environment/IEnvironmentService.h"
#include "ball_run/score/ScoreConfig.h"
#include "frame/gameloop/PlayerLoop.h"
#include "frame/pause/PauseConfig.h"
#include "frame/stages/StagesService.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/container/Container.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/scene/World.h"
#include "puzzle/checking/CheckingConfig.h"
#include "puzzle/collecting/CollectingConfig.h"
#include "puzzle/goal/GoalConfig.h"
#include "puzzle/holder/HolderConfig.h"
#include "puzzle/holder/IHolderService.h"
#include "puzzle/holdersorting/HolderSortingConfig.h"
#include "puzzle/matching/MatchingConfig.h"
#include "puzzle/platform/PlatformConfig.h"
#include "puzzle/tile/TilesConfig.h"
#include "shared/themes/ThemeConfig.h"
#include "shared/tile/TileConfig.h"

namespace PuzzleTest {

// The tube's formulas: a direction across the tube to a point on its wall and an upright roll.
class FakeEnvironment final : public Scripts::Environment::IEnvironmentService {
public:
    float size = 15.0f;
    float Size() const override { return size; }
    Engine::Vector3 GetPositionOnEnvironment(const Engine::Vector3& d) const override {
        const float r = size * 0.5f;
        const float y = (std::abs(d.x) < 0.1f && std::abs(d.y) < 0.1f) ? -1.0f : d.y;
        const Engine::Vector3 v{d.x * r, y * r, d.z * r};
        const float length = v.Magnitude();
        if (length >= r)
            return v;
        if (length <= 1e-5f)
            return Engine::Vector3::Zero();
        return v * (r / length);
    }
    Engine::Quaternion GetRotationOnEnvironment(const Engine::Vector3& d) const override {
        const float y = (std::abs(d.x) < 0.1f && std::abs(d.y) < 0.1f) ? -1.0f : d.y;
        return Engine::Quaternion::Euler(0.0f, 0.0f, std::atan2(y, d.x) * 57.29578f + 90.0f);
    }
};

// A ball that tests move by hand; counts its deaths.
class FakeBall final : public Scripts::Ball::IBallService {
public:
    FakeBall();
    Scripts::Ball::BallView& Ball() const override { return *_view; }
    void KillBall() override { ++kills; }
    void MoveTo(const Engine::Vector3& p) { _view->transformCached->SetPosition(p); }
    int kills = 0;

private:
    Scripts::Ball::BallView* _view = nullptr;
};

// A camera whose rig carries a real camera looking down +z from the origin.
class FakeCamera final : public Scripts::Camera::ICameraService {
public:
    FakeCamera();
    Scripts::Camera::CameraView& GetCameraView() const override { return *_view; }
    const Scripts::Camera::CameraStateConfig* CurrentState() const override { return nullptr; }
    void ChangeCameraState(const std::string&) override {}
    void UpdateOffset(const Engine::Vector3&) override {}
    void ResetState() override {}

private:
    Scripts::Camera::CameraView* _view = nullptr;
};

// The shipped data folder, loaded once for all tests (templates, tile kinds, themes).
Engine::AssetDatabase& Data();

// A world with prefs, the loop, the stage flow over stages made in code, and the fakes.
class PuzzleWorld {
public:
    PuzzleWorld();
    ~PuzzleWorld();

    // A stage with the given holder count and a theme; rings and goals are added by the test.
    Scripts::Stages::StageConfig& AddStage(int holdersCount = 7);
    // A tile kind with this id.
    Scripts::Tile::TileConfig& Kind(const std::string& id);
    // Registers the loop, stages and fakes; the test binds its services, then calls Compose.
    void RegisterCore();
    // Registers every puzzle config and binds the services in the core scene's order; with
    // checkingFirst the stage check is installed before holder sorting.
    void BindPuzzle(bool checkingFirst = false);
    // Set before BindPuzzle: collecting picks nothing up, the test announces collections instead.
    bool announcedCollecting = false;
    // Announces a tile the test has put into a holder (needs announcedCollecting).
    void AnnounceCollected(Scripts::Tile::TileView& tile);
    // The same with the shipped config assets (data/puzzle) in place of the defaults.
    void BindShippedPuzzle();
    void Compose() { container.CreateEagerServices(); }
    template <class T>
    T& Get() {
        return container.Resolve<T>();
    }
    // A tile of kind id placed in holder index of the current stage (as a collection would).
    Scripts::Tile::TileView& PutTile(int index, const std::string& id);
    // Tile ids of the current holders, "." for an empty one.
    std::string HolderIds();
    Scripts::Stages::IStagesService& Stages() { return container.Resolve<Scripts::Stages::IStagesService>(); }
    void Step(int frames = 1);

    Engine::SqlitePrefsStore prefs{":memory:"};
    Engine::World world;
    Scripts::Pause::PauseConfig pauseConfig;  // before the container: the service keeps it
    Engine::Container container;
    FakeEnvironment environment;
    std::unique_ptr<FakeBall> ball;
    std::unique_ptr<FakeCamera> camera;
    Scripts::Stages::StageList stages;
    std::vector<std::unique_ptr<Scripts::Stages::StageConfig>> ownedStages;
    std::vector<std::unique_ptr<Scripts::Tile::TileConfig>> ownedKinds;
    Scripts::Themes::ThemeConfig theme;
    Engine::Material platformMaterial;

    Scripts::Platform::PlatformConfig platformConfig;
    Scripts::Tile::TilesConfig tilesConfig;
    Scripts::Collecting::CollectingConfig collectingConfig;
    Scripts::Holder::HolderConfig holderConfig;
    Scripts::HolderSorting::HolderSortingConfig sortingConfig;
    Scripts::Matching::MatchingConfig matchingConfig;
    Scripts::Checking::CheckingConfig checkingConfig;
    Scripts::Goal::GoalConfig goalConfig;
    Scripts::Score::ScoreConfig scoreConfig;
    Scripts::Announcements::AnnouncementsConfig announcementsConfig;
};

}  // namespace PuzzleTest
