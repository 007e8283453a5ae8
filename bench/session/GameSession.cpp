/*
 * Boots the whole game headless in one process and steps it frame by frame for benchmarks and
 * tests. The constructor installs a settings store and headless devices in engine-wide slots,
 * loads the data, runs the boot scene, then subscribes to gameplay events that stamp the current
 * frame number. Frame() feeds input, then steps the world and the sound device. Because those
 * slots are shared by the process, sessions must run one after another: a second live one would
 * replace the first one's store and devices, and destroying either clears them for both.
 */
#include "session/GameSession.h"

#include <map>
#include <utility>

#include "app/GameTypes.h"
#include "frame/stages/IStagesService.h"
#include "frame/stages/StageConfig.h"
#include "platform/app/HeadlessApplication.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioDevice.h"
#include "platform/container/CompositionRoot.h"
#include "platform/core/Random.h"
#include "platform/haptics/HeadlessHaptics.h"
#include "platform/input/Input.h"
#include "platform/prefs/IPrefsStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Device.h"
#include "platform/scene/World.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/holder/HolderConfig.h"
#include "puzzle/matching/IMatchingService.h"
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
        // A value stored under the other type counts as missing: after SetString("a", "5"),
        // GetInt("a", 7) returns 7.
        return it != _values.end() && it->second.type == PrefType::Int ? it->second.intValue : defaultValue;
    }
    void SetInt(std::string_view key, int value) override {
        PrefEntry& e = Entry(key);
        e.type = PrefType::Int;
        e.intValue = value;
        // Drops the text left over if this key held a string before, so listeners don't see it
        // beside the number.
        e.text.clear();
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
    // Finds or creates the entry for a key. The reference stays valid while other keys are added,
    // since map nodes don't move, but not past DeleteKey of the same key.
    PrefEntry& Entry(std::string_view key) {
        auto it = _values.find(key);
        if (it == _values.end())
            it = _values.emplace(std::string(key), PrefEntry{}).first;
        it->second.key = it->first;
        return it->second;
    }

    // The transparent comparator lets find() take a string_view directly, without building a
    // temporary std::string for each lookup.
    std::map<std::string, PrefEntry, std::less<>> _values;
    Event<const PrefEntry&> _onWritten;
};

// Looks the service up afresh on each call and returns null when there is no composition root or
// it hasn't registered the service, so callers can probe a session that failed to compose.
Scripts::Stages::IStagesService* StagesOf() {
    CompositionRoot* root = CompositionRoot::Current();
    if (!root || !root->container()->IsRegistered<Scripts::Stages::IStagesService>())
        return nullptr;
    return &root->container()->Resolve<Scripts::Stages::IStagesService>();
}

}  // namespace

// Failures are reported through error(), not thrown. If the data fails to load, the constructor
// returns before the world exists, so check error() before calling Frame() or world().
GameSession::GameSession(const GameSessionOptions& options) : _options(options) {
    Scripts::RegisterGameTypes();
    if (options.sqlitePrefs)
        _prefs = std::make_unique<SqlitePrefsStore>(":memory:");
    else
        _prefs = std::make_unique<MapPrefsStore>();
    PlayerPrefs::SetStore(_prefs.get());
    // Written before the boot scene loads, so the game finds the requested stage as its saved one.
    _prefs->SetInt("CurrentStage", options.stageId);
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
        // Copied first, because inserting a vector's own range into itself is invalid and the list
        // grows on each pass. With 4 rings and ringCopies 3, the loop runs twice and leaves 12; a
        // value of 1 or less changes nothing.
        const auto rings = stage->rings;
        for (int copy = 1; copy < options.ringCopies; ++copy)
            stage->rings.insert(stage->rings.end(), rings.begin(), rings.end());
    }
    if (options.snake)
        for (auto* config : _db->All<Scripts::Holder::HolderConfig>())
            config->snake = true;
    Screen::SetSize(1080, 1920);
    Input::Reset();
    // A fixed seed, together with the input reset, gives successive sessions in one process the
    // same starting point.
    Random::Seed(1);
    _world = std::make_unique<World>();
    _world->SetSceneBuilder(_db.get());
    if (options.bot)
        _bot = std::make_unique<Scripts::Tools::QaBot>(-1);
    _world->LoadSceneAsync(0);
    // These steps go straight to the world, so they don't count in frames(), which still reads 0
    // afterwards.
    for (int i = 0; i < kBootFrames; ++i)
        _world->Step(kFrame);
    Scripts::Stages::IStagesService* stages = StagesOf();
    if (!stages) {
        _error = "the game did not compose";
        return;
    }
    Container& c = *CompositionRoot::Current()->container();
    std::shared_ptr<int> last = _lastEvent;
    // The handlers keep a raw pointer to the counter, so the session must stay at one address; its
    // deleted copy operations ensure that.
    int* frames = &_frames;
    // Handlers run before Frame() increments the counter: an event during the fifth call stores 4,
    // while frames() reads 5 once the call returns. Callers comparing the two must allow for that
    // one.
    _connections.Add(c.Resolve<Scripts::Collecting::ICollectingService>().OnCollected(),
                     [last, frames](Scripts::Tile::TileView&) { *last = *frames; });
    _connections.Add(c.Resolve<Scripts::Matching::IMatchingService>().OnGroupCleared(),
                     [last, frames](const std::string&, const std::vector<int>&) { *last = *frames; });
    _connections.Add(stages->OnStageFinished(), [last, frames](int, bool) { *last = *frames; });
    _connections.Add(stages->OnStageSpawned(),
                     [last, frames](int, const Scripts::Stages::StageConfig&) { *last = *frames; });
    _connections.Add(stages->OnStageStarted(), [last, frames](int) { *last = *frames; });
    // Comes after the subscriptions, so events raised by this start are stamped too. With the bot,
    // starting is left to its own taps.
    if (!options.bot)
        stages->StartCurrentStage();
}

GameSession::~GameSession() {
    // The world goes first, while the devices and settings it may use during teardown are still
    // installed. It is null if loading the data failed. The slots are then emptied before the
    // members they point to are destroyed.
    if (_world)
        _world->Clear();
    _world.reset();
    Device::Set(nullptr, nullptr, nullptr);
    PlayerPrefs::SetStore(nullptr);
}

void GameSession::Frame() {
    // Input must be set between BeginFrame() and the world's step, so that the step sees this
    // frame's pointer.
    Input::BeginFrame();
    if (_bot)
        _bot->Step(*_world);
    else
        Input::SetPointer(true, kFingerX, kFingerY);
    _world->Step(kFrame);
    _audio->Advance(kFrame);
    ++_frames;
}

bool GameSession::IsPlaying() const {
    const Scripts::Stages::IStagesService* stages = StagesOf();
    return stages && stages->IsPlaying();
}

bool GameSession::RestartIfFinished() {
    Scripts::Stages::IStagesService* stages = StagesOf();
    // False covers both a stage that hasn't finished and a game that isn't composed.
    if (!stages || !stages->IsFinished())
        return false;
    SpawnAndStart();
    return true;
}

// Call only when error() is empty. The spawn precedes the start, so that the start applies to the
// fresh stage.
void GameSession::SpawnAndStart() {
    Scripts::Stages::IStagesService* stages = StagesOf();
    stages->SpawnCurrentStage();
    stages->StartCurrentStage();
}

}  // namespace Bench
