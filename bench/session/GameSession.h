#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector3.h"

namespace Engine {
class AssetDatabase;
class AudioDevice;
class HeadlessApplication;
class HeadlessHaptics;
class IPrefsStore;
class World;
}  // namespace Engine

namespace Scripts::Tools {
class QaBot;
}

namespace Bench {

// The stage id that names the shipped stage with the most rings, found in the catalogue when the
// session loads it. The session then plays that stage over and over: every catalogue entry becomes
// it, so a won stage is followed by the same one.
inline constexpr int kLargestStage = -1;

// The pointer of one frame, as a player's finger left it before the world stepped.
struct PointerSample {
    bool held = false;
    float x = 0.0f;
    float y = 0.0f;
};
using InputRecording = std::vector<PointerSample>;

// How a session plays.
struct GameSessionOptions {
    bool snake = false;           // holders in snake mode (100 holders) instead of a row
    bool bot = false;             // the QA bot plays live (its own step is part of every frame)
    bool sqlitePrefs = false;     // the SQLite store of the shipped game; else a small in-memory map
    int stageId = kLargestStage;  // the saved stage the game starts at
    int ringCopies = 1;           // every stage's rings repeated this many times (scaling measurements)
    // When set (and the bot does not play), frame n takes its pointer from entry n: a player's input
    // recorded by RecordBotPlay, so the game is played without the bot's cost in the frame. With
    // neither, a finger is held on the wall.
    const InputRecording* replay = nullptr;
};

// What the played stage offers: a run that passes fewer rings, collects fewer tiles or clears
// fewer groups than this did not play it.
struct StageHoldings {
    int rings = 0;
    int tiles = 0;
    int groups = 0;  // tiles over the group size
};

// What happened in a session so far.
struct PlayTally {
    int ringPasses = 0;
    int collects = 0;
    int clears = 0;
    int finishes = 0;
    int wins = 0;
};

// The shipped game headless, as `tiletube --headless` runs it: data loaded, the boot scene loaded,
// services composed, a headless sound device, and the current stage spawned and started. Frame()
// runs one 60 Hz frame; a finished stage is spawned and started again by RestartIfFinished().
class GameSession final {
public:
    explicit GameSession(const GameSessionOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Empty when the session is ready; else what went wrong.
    const std::string& error() const { return _error; }
    // One frame: the bot's step (or the held finger), the world's step, the sound device's.
    void Frame();
    // True while a stage is being played.
    bool IsPlaying() const;
    // Spawns and starts the current stage when the last one has finished (not counted as a frame).
    // True when it did.
    bool RestartIfFinished();
    // Spawns the current stage again now (as the continue button does) and starts it.
    void SpawnAndStart();
    Engine::World& world() { return *_world; }
    const Engine::World& world() const { return *_world; }
    // The time scale the next frame will run at (0 while something holds the game).
    float timeScale() const;
    // Frames that began and ended with the stage in play.
    int playFrames() const { return _playFrames; }
    const PlayTally& tally() const { return *_tally; }
    // Of the stage current when asked.
    StageHoldings holdings() const;
    // Runs frames until done(*this) or frameLimit frames in all; false at the limit.
    bool PlayUntil(const std::function<bool(const GameSession&)>& done, int frameLimit);
    // Frame number (counted by Frame) of the latest collect, clear, or stage spawn, start or finish:
    // their effects (jumps, clearing bursts, screens) create objects and routines for a while after.
    int lastEventFrame() const { return *_lastEvent; }
    int frames() const { return _frames; }

private:
    GameSessionOptions _options;
    std::string _error;
    std::unique_ptr<Engine::IPrefsStore> _prefs;
    std::unique_ptr<Engine::HeadlessApplication> _application;
    std::unique_ptr<Engine::HeadlessHaptics> _haptics;
    std::unique_ptr<Engine::AudioDevice> _audio;
    std::unique_ptr<Engine::AssetDatabase> _db;
    std::unique_ptr<Engine::World> _world;
    std::unique_ptr<Scripts::Tools::QaBot> _bot;
    std::shared_ptr<int> _lastEvent = std::make_shared<int>(-1000000);
    std::shared_ptr<PlayTally> _tally = std::make_shared<PlayTally>();
    int _frames = 0;
    int _playFrames = 0;
    Engine::Connections _connections;
};

// Plays a session of these options with the QA bot (whatever options.bot says) and records the
// pointer it set on every frame, until done(session) after a frame or frameLimit frames. A session
// of the same options replaying the recording plays the same game: headless play is deterministic.
InputRecording RecordBotPlay(GameSessionOptions options, const std::function<bool(const GameSession&)>& done,
                             int frameLimit);

// The points the snake's holders ask the wall about over one whole stage of play (the largest,
// the QA bot's input replayed), and the wall they ask it of, as the holder service builds it.
struct SnakeQueries {
    std::vector<Engine::Vector3> wall;     // by whole degree
    std::vector<Engine::Vector3> queries;  // x, y of each query, in the order asked
    std::string error;                     // empty when recorded
};
SnakeQueries RecordSnakeQueries();

}  // namespace Bench
