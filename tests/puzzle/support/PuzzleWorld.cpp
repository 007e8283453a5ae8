/*
 * Builds a small running world in which the tile puzzle can be tested: fakes for the ball and
 * camera, the shipped data loaded once per process, and stages and tile kinds made in code. A test
 * adds stages, calls RegisterCore, then BindPuzzle or BindShippedPuzzle, then Compose. After that
 * it places tiles with PutTile, lets frames pass with Step and reads the holders back with
 * HolderIds. The configs, the stage list and the fakes are members of the fixture and reach the
 * container as pointers, so the fixture has to outlive the services that use them.
 */
#include "tests/puzzle/support/PuzzleWorld.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "ball_run/announcements/AnnouncementsInstaller.h"
#include "ball_run/announcements/AnnouncementsService.h"
#include "ball_run/score/ScoreInstaller.h"
#include "ball_run/score/ScoreService.h"
#include "frame/FrameTypes.h"
#include "platform/assets/DataErrors.h"
#include "platform/container/Installer.h"
#include "platform/graphics/Camera.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/runtime/PlatformTypes.h"
#include "platform/tween/Tweens.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/checking/CheckingInstaller.h"
#include "puzzle/collecting/CollectingInstaller.h"
#include "puzzle/goal/GoalInstaller.h"
#include "puzzle/holder/HolderInstaller.h"
#include "puzzle/holdersorting/HolderSortingInstaller.h"
#include "puzzle/matching/MatchingInstaller.h"
#include "puzzle/platform/PlatformInstaller.h"
#include "puzzle/tile/TileInstaller.h"
#include "tests/frame/fixture/ShippedCoreFixture.h"
#include "tests/frame/fixture/StandalonePause.h"
#include "tests/puzzle/support/AnnouncedCollectingService.h"
#include "tools/ToolsTypes.h"

namespace PuzzleTest {

// Creates its object in the current world, so a world must exist first. The cached pointers are
// filled in by hand because MoveTo goes straight through transformCached.
FakeBall::FakeBall() {
    Engine::GameObject* root = Engine::World::Current()->CreateObject("Ball");
    _view = root->AddComponent<Scripts::Ball::BallView>();
    _view->transformCached = &root->transform();
    _view->gameObjectCached = root;
    _view->snakeTransform = &root->transform();
}

// Position, rotation and distance all share the root's transform, so a change made through one of
// them shows in the other two.
FakeCamera::FakeCamera() {
    Engine::GameObject* root = Engine::World::Current()->CreateObject("CameraRig");
    _view = root->AddComponent<Scripts::Camera::CameraView>();
    _view->positionTransform = &root->transform();
    _view->rotationTransform = &root->transform();
    _view->distanceTransform = &root->transform();
    _view->cameraObject = root->AddComponent<Engine::Camera>();
}

// The static local runs its loader once, on the first call, and later calls return the same
// database. If loading throws, the static stays uninitialised and the next call starts again from
// the type registration. The database is never deleted, so it stays valid until the process ends.
Engine::AssetDatabase& Data() {
    static Engine::AssetDatabase* db = [] {
        // The same registrations as the game's, without linking the executable's sources.
        Scripts::RegisterGameTypes();
        auto* d = new Engine::AssetDatabase(TILETUBE_DATA_DIR);
        Engine::DataErrors errors;
        d->LoadAll(errors);
        // Errors are gathered over the whole load, so one exception lists them all together.
        if (!errors.empty())
            throw std::runtime_error("shipped data has errors:\n" + errors.Joined());
        return d;
    }();
    return *db;
}

// Data() comes first so that bad data throws before the prefs store is set: the destructor does
// not run for a fixture whose constructor threw, and nothing would reset the store. The fakes come
// later, as they need the world member to exist.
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
    // Scale and rotation are the exception to the defaults: holders start unscaled and unrotated.
    holderConfig.scale = 1.0f;
    holderConfig.rotation = Engine::Quaternion::Identity();
    matchingConfig.effectPrefab.SetAsset(db.FindTemplate("MatchEffect"));
    checkingConfig.prefab.SetAsset(db.FindTemplate("FinishMarker"));
    goalConfig.prefab.SetAsset(db.FindTemplate("GoalWidget"));
    announcementsConfig.labelPrefab.SetAsset(db.FindTemplate("AnnouncementLabel"));
}

// Tweens go first, so none is left working on objects that Clear removes. The body runs before the
// members are destroyed, so the world is emptied while services and configs still exist, and the
// store pointer is reset before prefs goes away.
PuzzleWorld::~PuzzleWorld() {
    Engine::Tweens::KillAll(false);
    world.Clear();
    Engine::PlayerPrefs::SetStore(nullptr);
}

// Each stage is held by its own unique_ptr, so the returned reference and the raw pointer in
// stages stay valid as more are added. The number is the count after the push: the first stage is
// TestStage1, the second TestStage2.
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

// Asking twice for one id gives the same object, so tiles of equal id share one config whether
// kinds are compared by id or by address. A new kind has only its id set.
Scripts::Tile::TileConfig& PuzzleWorld::Kind(const std::string& id) {
    for (auto& kind : ownedKinds)
        if (kind->id == id)
            return *kind;
    ownedKinds.push_back(std::make_unique<Scripts::Tile::TileConfig>());
    ownedKinds.back()->id = id;
    return *ownedKinds.back();
}

// Call it before binding the puzzle, whose services are built on these. The injector is set last,
// so the ball and camera made in the constructor did not pass through it.
void PuzzleWorld::RegisterCore() {
    container.Bind<Scripts::GameLoop::IPlayerLoop, Scripts::GameLoop::PlayerLoop>(Engine::Creation::Eager);
    TestSupport::BindPause(container, pauseConfig);
    container.Bind<Scripts::Stages::IStagesService, Scripts::Stages::StagesService>(
        Engine::Creation::OnFirstRequest);
    // The container gets the address of the list, not a list of its own made here.
    container.RegisterInstance<Scripts::Stages::StageList>(&stages);
    container.RegisterInstance<Scripts::Environment::IEnvironmentService>(&environment);
    container.RegisterInstance<Scripts::Ball::IBallService>(ball.get());
    container.RegisterInstance<Scripts::Camera::ICameraService>(camera.get());
    // Texts, sound, haptics and the tutorial as shipped, in the shipped order: the puzzle services
    // are built after them.
    for (const std::string& name : ShippedCore::InShippedOrder(
             {"TranslationInstaller", "AudioInstaller", "HapticFeedbackInstaller", "TutorialInstaller"})) {
        auto* installer = Data().Get<Engine::Installer>(name);
        if (!installer)
            throw std::runtime_error("no shipped installer " + name);
        installer->InstallBindings(container);
    }
    // As the composition root does: components created from now on get their services first.
    world.SetInjector([this](Engine::Component& component) {
        // typeid on the reference gives the component's derived class, which is what the lookup
        // needs. A class with no injector is left as it is.
        if (const auto* inject = Engine::TypeRegistry::Instance().FindInjector(typeid(component)))
            (*inject)(component, container);
    });
}

namespace {

// The puzzle part of the core scene: the ring score and its labels, then the tile puzzle.
const std::vector<std::string> kPuzzleInstallers = {
    "ScoreInstaller",      "AnnouncementsInstaller", "PlatformInstaller",      "TileInstaller",
    "CollectingInstaller", "HolderInstaller",        "HolderSortingInstaller", "MatchingInstaller",
    "CheckingInstaller",   "GoalInstaller",
};

}  // namespace

// The installers are locals used only during this call, while the configs they point to are
// fixture members and live on. Set announcedCollecting before calling, as it is read only here.
void PuzzleWorld::BindPuzzle(bool checkingFirst) {
    using namespace Scripts;
    // The game's own installers over this fixture's configs, run in the shipped core scene's order.
    Score::ScoreInstaller score;
    score.config = &scoreConfig;
    Announcements::AnnouncementsInstaller announcements;
    announcements.config = &announcementsConfig;
    Platform::PlatformInstaller platform;
    platform.config = &platformConfig;
    Tile::TileInstaller tile;
    tile.config = &tilesConfig;
    Collecting::CollectingInstaller collecting;
    collecting.config = &collectingConfig;
    Holder::HolderInstaller holder;
    holder.config = &holderConfig;
    HolderSorting::HolderSortingInstaller sorting;
    sorting.config = &sortingConfig;
    Matching::MatchingInstaller matching;
    matching.config = &matchingConfig;
    Checking::CheckingInstaller checking;
    checking.config = &checkingConfig;
    Goal::GoalInstaller goal;
    goal.config = &goalConfig;
    const std::map<std::string, Engine::Installer*> installers = {
        {"ScoreInstaller", &score},           {"AnnouncementsInstaller", &announcements},
        {"PlatformInstaller", &platform},     {"TileInstaller", &tile},
        {"CollectingInstaller", &collecting}, {"HolderInstaller", &holder},
        {"HolderSortingInstaller", &sorting}, {"MatchingInstaller", &matching},
        {"CheckingInstaller", &checking},     {"GoalInstaller", &goal},
    };
    if (checkingFirst) {
        // The wrong order on purpose: the check bound before holder sorting, without the checking
        // installer's build-after, to show what that order costs.
        container.RegisterInstance<Checking::CheckingConfig>(&checkingConfig);
        container.Bind<Checking::ICheckingService, Checking::CheckingService>(Engine::Creation::Eager);
    }
    for (const std::string& name : ShippedCore::InShippedOrder(kPuzzleInstallers)) {
        // Already bound above; running its installer too would bind the check a second time.
        if (checkingFirst && name == "CheckingInstaller")
            continue;
        if (announcedCollecting && name == "CollectingInstaller") {
            // In the collecting service's place: one the test announces tiles through.
            container.RegisterInstance<Collecting::CollectingConfig>(&collectingConfig);
            container.Bind<Collecting::ICollectingService, AnnouncedCollectingService>(
                Engine::Creation::Eager);
            continue;
        }
        // A name listed in kPuzzleInstallers but absent from the map makes at() throw instead of
        // being skipped.
        installers.at(name)->InstallBindings(container);
    }
}

// Changes to the fixture's puzzle configs do not reach these installers, and announcedCollecting
// is not looked at. PutTile still builds its tiles from the fixture's tilesConfig.
void PuzzleWorld::BindShippedPuzzle() {
    // The shipped installer assets themselves, with the shipped configs, in the shipped order.
    for (const std::string& name : ShippedCore::InShippedOrder(kPuzzleInstallers)) {
        auto* installer = Data().Get<Engine::Installer>(name);
        if (!installer)
            throw std::runtime_error("no shipped installer " + name);
        installer->InstallBindings(container);
    }
}

// Fills the holder directly and raises no event; follow it with AnnounceCollected when services
// should react. The holder's tile field is overwritten without a check, so choose an empty one. An
// index past the end throws from at(), and so does a negative one, which the cast turns into a
// huge value.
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

// The tile joins CollectedTiles before the event is raised, so handlers already find it there.
void PuzzleWorld::AnnounceCollected(Scripts::Tile::TileView& tile) {
    auto* collecting =
        dynamic_cast<AnnouncedCollectingService*>(&Get<Scripts::Collecting::ICollectingService>());
    if (!collecting)
        throw std::logic_error("AnnounceCollected needs announcedCollecting set before BindPuzzle");
    collecting->Announce(tile);
}

// Ids are joined without a separator: holders with a, nothing and b give "a.b". One-letter ids
// keep one character per holder, while longer ones can run together, as "ab" and "c" read the same
// as "a" and "bc".
std::string PuzzleWorld::HolderIds() {
    std::string out;
    for (const auto* h : Get<Scripts::Holder::IHolderService>().Holders())
        out += h->IsEmpty() ? std::string(".") : h->Tile()->GetId();
    return out;
}

// Time advances by a fixed sixtieth of a second per frame whatever the real clock does, so 30
// frames are half a second. Zero or a negative count does nothing.
void PuzzleWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world.Step(1.0f / 60.0f);
}

}  // namespace PuzzleTest
