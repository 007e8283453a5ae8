/*
 * Runs the game headless for benchmarks and tests, with input that comes from a live bot, a
 * recording or a finger held still. The constructor installs the session's own prefs store and
 * devices as the process-wide ones, loads the data, adjusts it in memory, boots a world and then
 * subscribes to the services whose events feed the tally. Each later frame sets the pointer first
 * and steps the world after it. A recording made by one bot session can drive a second one,
 * because both start from the same seed and data. Since prefs, devices, input and random state are
 * shared by the process, one session must be destroyed before the next is built.
 */
#include "session/GameSession.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "app/GameTypes.h"
#include "ball_run/environment/IEnvironmentService.h"
#include "ball_run/score/IScoreService.h"
#include "frame/stages/IStagesService.h"
#include "frame/stages/StageConfig.h"
#include "frame/stages/StagesInstaller.h"
#include "platform/app/HeadlessApplication.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioDevice.h"
#include "platform/container/CompositionRoot.h"
#include "platform/core/Random.h"
#include "platform/haptics/HeadlessHaptics.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/prefs/IPrefsStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Device.h"
#include "platform/scene/World.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/holder/HolderConfig.h"
#include "puzzle/holder/WallPoints.h"
#include "puzzle/matching/IMatchingService.h"
#include "puzzle/matching/MatchingConfig.h"
#include "tools/qabot/QaBot.h"

namespace Bench {
namespace {

using namespace Engine;

// Headless frame length, seconds.
constexpr float kFrame = 1.0f / 60.0f;
// Frames from the boot scene's load until the stage is spawned and waits in the main menu.
constexpr int kBootFrames = 10;
// Where the finger is held when the bot does not play: on the wall right of the ball, in pixels.
constexpr float kFingerX = 560.0f;
constexpr float kFingerY = 700.0f;

// Settings in a map: reads allocate nothing, so what a frame allocates is the game's own doing.
class MapPrefsStore final : public IPrefsStore {
public:
    bool HasKey(std::string_view key) const override { return _values.find(key) != _values.end(); }
    int GetInt(std::string_view key, int defaultValue) const override {
        const auto it = _values.find(key);
        // A key stored as another type counts as absent: after SetString on a key, GetInt on it
        // returns defaultValue.
        return it != _values.end() && it->second.type == PrefType::Int ? it->second.intValue : defaultValue;
    }
    void SetInt(std::string_view key, int value) override {
        PrefEntry& e = Entry(key);
        e.type = PrefType::Int;
        e.intValue = value;
        e.text.clear();
        // Raised last, so listeners see the finished entry; they get a reference into the map, not
        // a copy.
        _onWritten.Raise(e);
    }
    std::string GetString(std::string_view key, const std::string& defaultValue) const override {
        const auto it = _values.find(key);
        return it != _values.end() && it->second.type == PrefType::String ? it->second.text : defaultValue;
    }
    void SetString(std::string_view key, const std::string& value) override {
        PrefEntry& e = Entry(key);
        e.type = PrefType::String;
        e.text = value;
        _onWritten.Raise(e);
    }
    void DeleteKey(std::string_view key) override {
        // Deleting raises no written event, and an absent key is ignored.
        if (const auto it = _values.find(key); it != _values.end())
            _values.erase(it);
    }
    std::vector<PrefEntry> ListAll() const override {
        std::vector<PrefEntry> out;
        for (const auto& [key, e] : _values)
            out.push_back(e);
        return out;
    }
    EventView<const PrefEntry&> OnWritten() override { return _onWritten; }
    // Nothing here outlives the process, so there is nothing to group, keep aside or write again.
    void BeginTransaction() override {}
    void CommitTransaction() override {}
    void KeepAside(std::string_view, const std::string&) override {}
    bool Flush() override { return true; }

private:
    // Finds or creates the entry. A std::string is built only for a new key, and map nodes do not
    // move, so the reference stays valid while other keys are added.
    PrefEntry& Entry(std::string_view key) {
        auto it = _values.find(key);
        if (it == _values.end())
            it = _values.emplace(std::string(key), PrefEntry{}).first;
        it->second.key = it->first;
        return it->second;
    }

    // The transparent comparator lets find take a string_view directly; with the default one each
    // lookup would need a temporary std::string.
    std::map<std::string, PrefEntry, std::less<>> _values;
    Event<const PrefEntry&> _onWritten;
};

// Null until a composition root exists and has the service registered, so callers that can run
// earlier must check the result.
Scripts::Stages::IStagesService* StagesOf() {
    CompositionRoot* root = CompositionRoot::Current();
    if (!root || !root->container()->IsRegistered<Scripts::Stages::IStagesService>())
        return nullptr;
    return &root->container()->Resolve<Scripts::Stages::IStagesService>();
}

// The catalogue the shipped game plays (the stage installer's selected set), or null.
Scripts::Stages::StageList* ShippedCatalogue(AssetDatabase& db) {
    // The first installer with a selected set wins. The result points into the loaded asset, so
    // writing through it changes what the game will play.
    for (auto* installer : db.All<Scripts::Stages::StagesInstaller>())
        if (Scripts::Stages::StagesSet* set = installer->SelectedSet())
            return &set->stages;
    return nullptr;
}

}  // namespace

// Everything that shapes the game (store, devices, data edits, saved stage, seed) is set before
// the scene loads. A data error returns before the world exists, so check error() before running
// frames.
GameSession::GameSession(const GameSessionOptions& options) : _options(options) {
    Scripts::RegisterGameTypes();
    // SQLite's ":memory:" name opens a private database in memory, so neither store leaves a file
    // behind.
    if (options.sqlitePrefs)
        _prefs = std::make_unique<SqlitePrefsStore>(":memory:");
    else
        _prefs = std::make_unique<MapPrefsStore>();
    PlayerPrefs::SetStore(_prefs.get());
    _application = std::make_unique<HeadlessApplication>();
    _haptics = std::make_unique<HeadlessHaptics>(false);
    _audio = std::make_unique<AudioDevice>(AudioDeviceMode::Headless);
    Device::Set(_application.get(), _haptics.get(), _audio.get());

    _db = std::make_unique<AssetDatabase>(TILETUBE_DATA_DIR);
    DataErrors errors;
    _db->LoadAll(errors);
    if (!errors.empty()) {
        _error = errors.Joined();
        return;
    }
    for (auto* stage : _db->All<Scripts::Stages::StageConfig>()) {
        // A copy, because a vector may not insert a range of itself, and because appending the
        // original each time grows the stage linearly: 10 rings with ringCopies 3 become 30. A
        // value of 1 or less changes nothing.
        const auto rings = stage->rings;
        for (int copy = 1; copy < options.ringCopies; ++copy)
            stage->rings.insert(stage->rings.end(), rings.begin(), rings.end());
    }
    int stageId = options.stageId;
    if (stageId == kLargestStage) {
        Scripts::Stages::StageList* catalogue = ShippedCatalogue(*_db);
        if (!catalogue || catalogue->empty()) {
            _error = "no stage catalogue in the data";
            return;
        }
        std::size_t largest = 0;
        // The strict comparison keeps the earliest stage on a tie: ring counts 12, 30, 30 select
        // index 1.
        for (std::size_t i = 1; i < catalogue->size(); ++i)
            if ((*catalogue)[i]->rings.size() > (*catalogue)[largest]->rings.size())
                largest = i;
        // Its own id, so what depends on the id (tutorial steps, features shown) is as a player
        // reaching it sees it; every entry is that stage, so the next id plays it again.
        stageId = static_cast<int>(largest);
        Scripts::Stages::StageConfig* stage = (*catalogue)[largest];
        std::fill(catalogue->begin(), catalogue->end(), stage);
    }
    _prefs->SetInt("CurrentStage", stageId);
    if (options.snake)
        for (auto* config : _db->All<Scripts::Holder::HolderConfig>())
            config->snake = true;
    // The held finger's pixels refer to this size: x 560 is 20 pixels right of the middle column,
    // 540.
    Screen::SetSize(1080, 1920);
    // Input and random state outlive a session, so both are put back to a fixed start; otherwise a
    // replay could diverge from the session that recorded it.
    Input::Reset();
    Random::Seed(1);
    _world = std::make_unique<World>();
    _world->SetSceneBuilder(_db.get());
    if (options.bot)
        _bot = std::make_unique<Scripts::Tools::QaBot>(-1);
    _world->LoadSceneAsync(0);
    // The load is asynchronous and needs world steps to complete. These steps bypass Frame(), so
    // they are not counted, and entry 0 of a recording belongs to the first frame after them.
    for (int i = 0; i < kBootFrames; ++i)
        _world->Step(kFrame);
    Scripts::Stages::IStagesService* stages = StagesOf();
    if (!stages) {
        _error = "the game did not compose";
        return;
    }
    Container& c = *CompositionRoot::Current()->container();
    // The handlers share ownership of the tally and the event frame but hold a plain pointer to
    // _frames. That holds because a session cannot be copied or moved, and its destructor clears
    // the world while the members still exist.
    std::shared_ptr<int> last = _lastEvent;
    std::shared_ptr<PlayTally> tally = _tally;
    int* frames = &_frames;
    // Attached after the boot frames, so events during boot are not tallied. Frame() increments
    // the counter after the step, so an event in the very first frame is stored as 0, when
    // frames() already reads 1 afterwards.
    _connections.Add(c.Resolve<Scripts::Collecting::ICollectingService>().OnCollected(),
                     [last, tally, frames](Scripts::Tile::TileView&) {
                         *last = *frames;
                         ++tally->collects;
                     });
    _connections.Add(c.Resolve<Scripts::Matching::IMatchingService>().OnGroupCleared(),
                     [last, tally, frames](const std::string&, const std::vector<int>&) {
                         *last = *frames;
                         ++tally->clears;
                     });
    // Ring passes are tallied but leave the latest event frame alone.
    _connections.Add(c.Resolve<Scripts::Score::IScoreService>().OnPassedRing(),
                     [tally] { ++tally->ringPasses; });
    _connections.Add(stages->OnStageFinished(), [last, tally, frames](int, bool success) {
        *last = *frames;
        ++tally->finishes;
        tally->wins += success ? 1 : 0;
    });
    _connections.Add(stages->OnStageSpawned(),
                     [last, frames](int, const Scripts::Stages::StageConfig&) { *last = *frames; });
    _connections.Add(stages->OnStageStarted(), [last, frames](int) { *last = *frames; });
    // A finger held on the wall taps no start button; the bot and a recording of it do.
    if (!options.bot && !options.replay)
        stages->StartCurrentStage();
}

// The world goes first, while the store, devices and database it was built on still exist. The
// global pointers are then cleared before the members they point to are freed. After a data error
// there is no world to clear.
GameSession::~GameSession() {
    if (_world)
        _world->Clear();
    _world.reset();
    Device::Set(nullptr, nullptr, nullptr);
    PlayerPrefs::SetStore(nullptr);
}

void GameSession::Frame() {
    // Sampled before and after the step, so a frame in which the stage starts or ends is not a
    // frame of play.
    const bool playing = IsPlaying();
    Input::BeginFrame();
    // The bot takes precedence when a replay is set as well.
    if (_bot) {
        _bot->Step(*_world);
    } else if (_options.replay) {
        const auto n = static_cast<std::size_t>(_frames);
        // Past the end of the recording the pointer is released at (0, 0): with 500 samples, frame
        // 499 is the last recorded one.
        const PointerSample sample = n < _options.replay->size() ? (*_options.replay)[n] : PointerSample{};
        Input::SetPointer(sample.held, sample.x, sample.y);
    } else {
        Input::SetPointer(true, kFingerX, kFingerY);
    }
    _world->Step(kFrame);
    // Sound time moves by the same step as the world, independent of the real clock.
    _audio->Advance(kFrame);
    ++_frames;
    if (playing && IsPlaying())
        ++_playFrames;
}

float GameSession::timeScale() const {
    return _world->time().timeScale;
}

StageHoldings GameSession::holdings() const {
    StageHoldings out;
    const Scripts::Stages::IStagesService* stages = StagesOf();
    if (!stages)
        return out;
    const Scripts::Stages::StageConfig& stage = stages->CurrentStage();
    out.rings = static_cast<int>(stage.rings.size());
    for (const auto& ring : stage.rings)
        out.tiles += ring.tile ? 1 : 0;
    Container& c = *CompositionRoot::Current()->container();
    // Without a registered matching config, groups are taken to be of three tiles.
    const int groupSize = c.IsRegistered<Scripts::Matching::MatchingConfig>()
                              ? c.Resolve<Scripts::Matching::MatchingConfig>().collectingCount
                              : 3;
    // Integer division drops an incomplete group: 10 tiles in groups of 3 give 3. A group size of
    // zero or less yields no groups.
    out.groups = groupSize > 0 ? out.tiles / groupSize : 0;
    return out;
}

bool GameSession::PlayUntil(const std::function<bool(const GameSession&)>& done, int frameLimit) {
    // The limit counts from the current frame: called at frame 200 with a limit of 100, it gives
    // up at 300. The condition is tested before the limit, so success on the last allowed frame
    // still returns true.
    const int end = _frames + frameLimit;
    while (!done(*this)) {
        if (_frames >= end)
            return false;
        Frame();
    }
    return true;
}

InputRecording RecordBotPlay(GameSessionOptions options, const std::function<bool(const GameSession&)>& done,
                             int frameLimit) {
    // The options were passed by value, so the caller's copy keeps its own bot and replay
    // settings.
    options.bot = true;
    options.replay = nullptr;
    InputRecording recording;
    GameSession session(options);
    if (!session.error().empty())
        return recording;
    while (session.frames() < frameLimit && !done(session)) {
        session.Frame();
        // Read after the frame, before the next BeginFrame, so entry n is the pointer of frame n,
        // the index at which Frame() looks it up.
        const Vector3 at = Input::mousePosition();
        recording.push_back({Input::GetMouseButton(0), at.x, at.y});
    }
    return recording;
}

bool GameSession::IsPlaying() const {
    const Scripts::Stages::IStagesService* stages = StagesOf();
    return stages && stages->IsPlaying();
}

bool GameSession::RestartIfFinished() {
    Scripts::Stages::IStagesService* stages = StagesOf();
    if (!stages || !stages->IsFinished())
        return false;
    // Spawning and starting step no world time, so the frame counters stay as they are.
    SpawnAndStart();
    return true;
}

// Call only on a session that composed without error: the service is used without a null check.
void GameSession::SpawnAndStart() {
    Scripts::Stages::IStagesService* stages = StagesOf();
    stages->SpawnCurrentStage();
    stages->StartCurrentStage();
}

SnakeQueries RecordSnakeQueries() {
    SnakeQueries out;
    const auto finished = [](const GameSession& s) { return s.tally().finishes >= 1; };
    constexpr int kLimit = 40000;
    // The bot's session has ended by the time this returns, so the replaying session below has the
    // process-wide state to itself. Both use snake mode, as the input only fits the game it was
    // recorded in.
    const InputRecording recording = RecordBotPlay({.snake = true}, finished, kLimit);
    GameSession session({.snake = true, .replay = &recording});
    if (!session.error().empty()) {
        out.error = session.error();
        return out;
    }
    auto& environment =
        CompositionRoot::Current()->container()->Resolve<Scripts::Environment::IEnvironmentService>();
    // The index is the angle in degrees from +y towards +x: 0 asks in direction (0, 1), 90 in
    // direction (1, 0). The order must hold, since a point's place in the list is its degree.
    for (int a = 0; a < 360; ++a) {
        const float radians = static_cast<float>(a) * Mathf::Deg2Rad;
        out.wall.push_back(
            environment.GetPositionOnEnvironment({std::sin(radians), std::cos(radians), 0.0f}));
    }
    Scripts::Holder::WallPoints::RecordQueriesInto(&out.queries);
    const bool played = session.PlayUntil(finished, kLimit);
    // Recording writes into a local result, so it is switched off before returning, whether or not
    // the stage finished; later queries would otherwise go to a vector that may be gone.
    Scripts::Holder::WallPoints::RecordQueriesInto(nullptr);
    if (!played)
        out.error = "the stage never finished";
    // After a timeout the wall and the queries gathered so far are still returned, so callers must
    // look at error first.
    return out;
}

}  // namespace Bench
