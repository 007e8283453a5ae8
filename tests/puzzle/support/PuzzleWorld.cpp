#include "tests/puzzle/support/PuzzleWorld.h"

#include <stdexcept>

#include "ball_run/score/ScoreTypes.h"
#include "frame/FrameTypes.h"
#include "platform/assets/DataErrors.h"
#include "platform/graphics/Camera.h"
#include "platform/runtime/PlatformTypes.h"
#include "platform/tween/Tweens.h"
#include "puzzle/PuzzleTypes.h"
#include "tools/ToolsTypes.h"

namespace PuzzleTest {

FakeBall::FakeBall() {
    Engine::GameObject* root = Engine::World::Current()->CreateObject("Ball");
    _view = root->AddComponent<Scripts::Ball::BallView>();
    _view->transformCached = &root->transform();
    _view->gameObjectCached = root;
    _view->snakeTransform = &root->transform();
}

FakeCamera::FakeCamera() {
    Engine::GameObject* root = Engine::World::Current()->CreateObject("CameraRig");
    _view = root->AddComponent<Scripts::Camera::CameraView>();
    _view->positionTransform = &root->transform();
    _view->rotationTransform = &root->transform();
    _view->distanceTransform = &root->transform();
    _view->cameraObject = root->AddComponent<Engine::Camera>();
}

Engine::AssetDatabase& Data() {
    static Engine::AssetDatabase* db = [] {
        // The same registrations as the game's, without linking the executable's sources.
        Engine::RegisterPlatformTypes();
        Scripts::RegisterFrameTypes();
        Scripts::RegisterPuzzleTypes();
        Scripts::RegisterScoreTypes();
        Scripts::RegisterToolsTypes();
        auto* d = new Engine::AssetDatabase(TILETUBE_DATA_DIR);
        Engine::DataErrors errors;
        d->LoadAll(errors);
        if (!errors.empty())
            throw std::runtime_error("shipped data has errors:\n" + errors.Joined());
        return d;
    }();
    return *db;
}

PuzzleWorld::PuzzleWorld() {
    Data();
    Engine::PlayerPrefs::SetStore(&prefs);
    ball = std::make_unique<FakeBall>();
    camera = std::make_unique<FakeCamera>();
}

PuzzleWorld::~PuzzleWorld() {
    Engine::Tweens::KillAll(false);
    world.Clear();
    Engine::PlayerPrefs::SetStore(nullptr);
}

Scripts::Stages::StageConfig& PuzzleWorld::AddStage(int holdersCount) {
    ownedStages.push_back(std::make_unique<Scripts::Stages::StageConfig>());
    Scripts::Stages::StageConfig& stage = *ownedStages.back();
    stage.SetIdentity("TestStage" + std::to_string(ownedStages.size()), "");
    stage.holdersCount = holdersCount;
    stage.theme = &theme;
    stage.rings.clear();
    stages.push_back(&stage);
    return stage;
}

Scripts::Tile::TileConfig& PuzzleWorld::Kind(const std::string& id) {
    for (auto& kind : ownedKinds)
        if (kind->id == id)
            return *kind;
    ownedKinds.push_back(std::make_unique<Scripts::Tile::TileConfig>());
    ownedKinds.back()->id = id;
    return *ownedKinds.back();
}

void PuzzleWorld::RegisterCore() {
    container.Bind<Scripts::GameLoop::IPlayerLoop, Scripts::GameLoop::PlayerLoop>(Engine::Creation::Eager);
    container.Bind<Scripts::Stages::IStagesService, Scripts::Stages::StagesService>(
        Engine::Creation::OnFirstRequest);
    container.RegisterInstance<Scripts::Stages::StageList>(&stages);
    container.RegisterInstance<Scripts::Environment::IEnvironmentService>(&environment);
    container.RegisterInstance<Scripts::Ball::IBallService>(ball.get());
    container.RegisterInstance<Scripts::Camera::ICameraService>(camera.get());
}

void PuzzleWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world.Step(1.0f / 60.0f);
}

}  // namespace PuzzleTest
