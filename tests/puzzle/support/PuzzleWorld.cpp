#include "tests/puzzle/support/PuzzleWorld.h"

#include <stdexcept>

#include "ball_run/announcements/AnnouncementsService.h"
#include "ball_run/score/ScoreService.h"
#include "ball_run/score/ScoreTypes.h"
#include "frame/FrameTypes.h"
#include "frame/GameTypes.h"
#include "platform/assets/DataErrors.h"
#include "platform/container/Installer.h"
#include "platform/graphics/Camera.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/runtime/PlatformTypes.h"
#include "platform/tween/Tweens.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/checking/CheckingService.h"
#include "puzzle/collecting/CollectingService.h"
#include "puzzle/goal/GoalService.h"
#include "puzzle/holder/HolderService.h"
#include "puzzle/holdersorting/HolderSortingService.h"
#include "puzzle/matching/MatchingService.h"
#include "puzzle/platform/PlatformService.h"
#include "puzzle/tile/TileService.h"
#include "tests/puzzle/support/AnnouncedCollectingService.h"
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
        Scripts::RegisterGameTypes();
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
    theme.platformMaterial = &platformMaterial;
    Engine::AssetDatabase& db = Data();
    // Shipped templates; the tuning values stay at the defaults of a new asset unless a test sets them.
    platformConfig.prefab.SetAsset(db.FindTemplate("Platform"));
    tilesConfig.prefab.SetAsset(db.FindTemplate("Tile"));
    holderConfig.parentPrefab.SetAsset(db.FindTemplate("HolderParent"));
    holderConfig.viewPrefab.SetAsset(db.FindTemplate("Holder"));
    holderConfig.scale = 1.0f;
    holderConfig.rotation = Engine::Quaternion::Identity();
    matchingConfig.effectPrefab.SetAsset(db.FindTemplate("MatchEffect"));
    checkingConfig.prefab.SetAsset(db.FindTemplate("FinishMarker"));
    goalConfig.prefab.SetAsset(db.FindTemplate("GoalWidget"));
    announcementsConfig.labelPrefab.SetAsset(db.FindTemplate("AnnouncementLabel"));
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
    // Texts, sound, haptics and the tutorial as shipped: the puzzle services are built after them.
    for (const char* name :
         {"TranslationInstaller", "AudioInstaller", "HapticFeedbackInstaller", "TutorialInstaller"}) {
        auto* installer = Data().Get<Engine::Installer>(name);
        if (!installer)
            throw std::runtime_error(std::string("no shipped installer ") + name);
        installer->InstallBindings(container);
    }
    // As the composition root does: components created from now on get their services first.
    world.SetInjector([this](Engine::Component& component) {
        if (const auto* inject = Engine::TypeRegistry::Instance().FindInjector(typeid(component)))
            (*inject)(component, container);
    });
}

void PuzzleWorld::BindPuzzle(bool checkingFirst) {
    using namespace Scripts;
    container.RegisterInstance<Score::ScoreConfig>(&scoreConfig);
    container.Bind<Score::IScoreService, Score::ScoreService>(Engine::Creation::Eager);
    container.RegisterInstance<Announcements::AnnouncementsConfig>(&announcementsConfig);
    container.Bind<Announcements::IAnnouncementsService, Announcements::AnnouncementsService>(
        Engine::Creation::Eager);
    container.RegisterInstance<Platform::PlatformConfig>(&platformConfig);
    container.Bind<Platform::IPlatformService, Platform::PlatformService>(Engine::Creation::Eager);
    container.RegisterInstance<Tile::TilesConfig>(&tilesConfig);
    container.Bind<Tile::ITileService, Tile::TileService>(Engine::Creation::Eager);
    container.RegisterInstance<Collecting::CollectingConfig>(&collectingConfig);
    if (announcedCollecting)
        container.Bind<Collecting::ICollectingService, AnnouncedCollectingService>(Engine::Creation::Eager);
    else
        container.Bind<Collecting::ICollectingService, Collecting::CollectingService>(
            Engine::Creation::Eager);
    container.RegisterInstance<Holder::HolderConfig>(&holderConfig);
    container.Bind<Holder::IHolderService, Holder::HolderService>(Engine::Creation::Eager);
    container.RegisterInstance<Checking::CheckingConfig>(&checkingConfig);
    container.RegisterInstance<HolderSorting::HolderSortingConfig>(&sortingConfig);
    container.RegisterInstance<Matching::MatchingConfig>(&matchingConfig);
    container.Bind<Matching::IMatchingService, Matching::MatchingService>(Engine::Creation::Eager);
    if (checkingFirst) {
        container.Bind<Checking::ICheckingService, Checking::CheckingService>(Engine::Creation::Eager);
        container.Bind<HolderSorting::IHolderSortingService, HolderSorting::HolderSortingService>(
            Engine::Creation::Eager);
    } else {
        container.Bind<HolderSorting::IHolderSortingService, HolderSorting::HolderSortingService>(
            Engine::Creation::Eager);
        container.Bind<Checking::ICheckingService, Checking::CheckingService>(Engine::Creation::Eager);
    }
    container.RegisterInstance<Goal::GoalConfig>(&goalConfig);
    container.Bind<Goal::IGoalService, Goal::GoalService>(Engine::Creation::Eager);
}

void PuzzleWorld::BindShippedPuzzle() {
    using namespace Scripts;
    Engine::AssetDatabase& db = Data();
    auto shipped = [&db](auto* member, const char* name) {
        using T = std::remove_pointer_t<decltype(member)>;
        T* asset = db.template Get<T>(name);
        if (!asset)
            throw std::runtime_error(std::string("no shipped config ") + name);
        return asset;
    };
    container.RegisterInstance<Score::ScoreConfig>(shipped(&scoreConfig, "RingScore"));
    container.Bind<Score::IScoreService, Score::ScoreService>(Engine::Creation::Eager);
    container.RegisterInstance<Announcements::AnnouncementsConfig>(
        shipped(&announcementsConfig, "Announcements"));
    container.Bind<Announcements::IAnnouncementsService, Announcements::AnnouncementsService>(
        Engine::Creation::Eager);
    container.RegisterInstance<Platform::PlatformConfig>(shipped(&platformConfig, "RingPlatforms"));
    container.Bind<Platform::IPlatformService, Platform::PlatformService>(Engine::Creation::Eager);
    container.RegisterInstance<Tile::TilesConfig>(shipped(&tilesConfig, "FloatingTiles"));
    container.Bind<Tile::ITileService, Tile::TileService>(Engine::Creation::Eager);
    container.RegisterInstance<Collecting::CollectingConfig>(shipped(&collectingConfig, "TileReach"));
    container.Bind<Collecting::ICollectingService, Collecting::CollectingService>(Engine::Creation::Eager);
    container.RegisterInstance<Holder::HolderConfig>(shipped(&holderConfig, "HolderRow"));
    container.Bind<Holder::IHolderService, Holder::HolderService>(Engine::Creation::Eager);
    container.RegisterInstance<HolderSorting::HolderSortingConfig>(
        shipped(&sortingConfig, "HolderRegrouping"));
    container.Bind<HolderSorting::IHolderSortingService, HolderSorting::HolderSortingService>(
        Engine::Creation::Eager);
    container.RegisterInstance<Matching::MatchingConfig>(shipped(&matchingConfig, "TileMatching"));
    container.Bind<Matching::IMatchingService, Matching::MatchingService>(Engine::Creation::Eager);
    container.RegisterInstance<Checking::CheckingConfig>(shipped(&checkingConfig, "StageChecking"));
    container.Bind<Checking::ICheckingService, Checking::CheckingService>(Engine::Creation::Eager);
    container.RegisterInstance<Goal::GoalConfig>(shipped(&goalConfig, "StageGoals"));
    container.Bind<Goal::IGoalService, Goal::GoalService>(Engine::Creation::Eager);
}

Scripts::Tile::TileView& PuzzleWorld::PutTile(int index, const std::string& id) {
    auto& holders = Get<Scripts::Holder::IHolderService>().Holders();
    Scripts::Tile::TileView* tile = tilesConfig.prefab.Instantiate({0, 0, 0}, Engine::Quaternion::Identity());
    tile->Initialize(tilesConfig, Kind(id));
    tile->isCollected = true;
    Scripts::Holder::TileHolder& holder = *holders.at(static_cast<std::size_t>(index));
    tile->transformCached->SetParent(holder.view->transformCached, false);
    tile->transformCached->SetLocalPosition(Engine::Vector3::Zero());
    holder.tile = tile;
    return *tile;
}

void PuzzleWorld::AnnounceCollected(Scripts::Tile::TileView& tile) {
    auto* collecting =
        dynamic_cast<AnnouncedCollectingService*>(&Get<Scripts::Collecting::ICollectingService>());
    if (!collecting)
        throw std::logic_error("AnnounceCollected needs announcedCollecting set before BindPuzzle");
    collecting->Announce(tile);
}

std::string PuzzleWorld::HolderIds() {
    std::string out;
    for (const auto* h : Get<Scripts::Holder::IHolderService>().Holders())
        out += h->IsEmpty() ? std::string(".") : h->Tile()->GetId();
    return out;
}

void PuzzleWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world.Step(1.0f / 60.0f);
}

}  // namespace PuzzleTest
