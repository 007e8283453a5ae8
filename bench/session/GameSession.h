#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"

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

// How a session plays.
struct GameSessionOptions {
    bool snake = false;        // holders in snake mode (100 holders) instead of a row
    bool bot = false;          // the QA bot plays (it taps the buttons and steers); else a finger is held
    bool sqlitePrefs = false;  // the SQLite store of the shipped game; else a small in-memory map
    int stageId = 0;           // the saved stage the game starts at
    int ringCopies = 1;        // every stage's rings repeated this many times (scaling measurements)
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
    int _frames = 0;
    Engine::Connections _connections;
};

}  // namespace Bench
