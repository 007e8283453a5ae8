#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "tools/qabot/NovicePlayer.h"
#include "tools/qabot/QaBotReport.h"
#include "tools/qabot/QaBotRuns.h"
#include "tools/qabot/QaBotSteering.h"

namespace Engine {
class Container;
class World;
}  // namespace Engine

namespace Scripts::Tools {

struct QaBotOptions {
    // Without runs: the bot stops after this many finished stages; negative: never. With runs: the
    // number of stages measured, from the one the game starts on; negative: the whole catalogue.
    int stagesLimit = -1;
    // null: the expert, who steers perfectly at once; else a new player played by this model.
    const NovicePlayerConfig* novice = nullptr;
    // Plays each stage this many times from a fresh start (QaBotRuns); 0: plays on from stage to stage.
    int runs = 0;
    std::uint64_t seed = 0;
};

// The QA bot: plays the running game through the pointer, as a person would. It reads the game's
// state (stage flow, ball, rings, tiles, which buttons can be tapped) to decide, and only ever acts
// by feeding Engine::Input: taps the start, tutorial and continue buttons, and holds and moves the
// finger so that the joystick steers the ball toward the next tile or through the next ring.
// The expert steers at once and perfectly; the novice (NovicePlayer) sees only the screen, reacts
// late, aims roughly and reads every card.
// It prints one line per finished stage and a summary (QaBotReport) on standard output, or with
// runs one line per stage measured (QaBotRuns).
class QaBot final {
public:
    enum class Action { Play, End, Restart };

    explicit QaBot(const QaBotOptions& options);
    // The expert, stopping after stagesLimit finished stages (negative: never).
    explicit QaBot(int stagesLimit) : QaBot(QaBotOptions{stagesLimit}) {}
    ~QaBot();
    QaBot(const QaBot&) = delete;
    QaBot& operator=(const QaBot&) = delete;

    // One frame, before the world steps: sets this frame's pointer. End once the run should end;
    // Restart when the game should start afresh on restartStage().
    Action Step(Engine::World& world);

    int finishedStages() const { return *_finished; }
    int restartStage() const { return _runStage; }

private:
    // Presses at point now and lets go next frame; a held finger is lifted first.
    void Tap(const Engine::Vector2& point);
    // Whether some live component T sits on a UI object that is on screen and that a tap would
    // reach; that object's centre in at. Every instance counts: a hidden one may come first.
    // The UI is laid out (if anything changed) once per step, at the first instance looked at:
    // the bot changes nothing between its looks.
    template <class T>
    bool Tappable(Engine::World& world, Engine::Vector2& at);
    void Steer(Engine::Container& container, float dt);
    // The novice's steering: what is on the screen, then its finger.
    void SteerNovice(Engine::Container& container, float dt);
    void SeeAsNovice(Engine::Container& container);
    void ReseedRun();
    // Taps a button once the player has looked at it long enough (at once for the expert): reading
    // a card or pop-up, glancing at a screen. True when it tapped.
    bool TapWhenRead(const Engine::Vector2& at, int what, float unscaled, bool ready);
    // With runs: a stage of the run ended; the next play, the next run or the next stage.
    Action CountTry(Engine::Container& container, bool success);
    // The bot's own state back to that of a fresh game.
    void Forget();
    void Connect(Engine::Container& container);
    void Release();
    // Reads the stage in play as it stands on screen into the report: tiles in the holders, tiles
    // cleared, and how near the ball is to the platforms of the ring it is passing.
    void Observe(Engine::Container& container, float seconds);

    // Set by the stage-finished handler; the record is closed on the bot's next frame, after one
    // more look at the holders as the finish left them.
    struct Pending {
        bool finished = false;
        bool success = false;
    };

    int _stagesLimit;
    int _runsWanted;
    std::uint64_t _seed;
    const NovicePlayerConfig* _noviceConfig = nullptr;
    std::optional<NovicePlayer> _novice;
    std::optional<QaBotRuns> _runs;
    bool _runsBegun = false;
    int _runFirst = 0;   // the first stage measured
    int _runStages = 0;  // stages measured
    int _runStage = 0;   // the stage being measured
    int _tries = 0;      // plays of it in the current run

    // What the player is looking at before it taps (a kind from TapWhenRead), and for how long.
    int _looking = 0;
    float _lookedFor = 0.0f;  // unscaled seconds
    float _lookNeeded = 0.0f;
    NoviceView _noviceView;
    // Shared with the stage-finished handler, which may outlive or be outlived by the bot.
    std::shared_ptr<int> _finished = std::make_shared<int>(0);
    Engine::Container* _connected = nullptr;
    Engine::ScopedConnection _stageFinished;  // counts the finishes of that container's stages
    std::shared_ptr<Pending> _pending = std::make_shared<Pending>();
    QaBotReport _report;
    bool _inStage = false;  // a record is open for the stage in play

    bool _laidOut = false;  // this step has brought the UI layout up to date

    bool _held = false;
    Engine::Vector2 _pointer;
    bool _releaseTap = false;     // the last frame pressed a tap
    float _tapCooldown = 0.0f;    // unscaled seconds before another tap may be tried
    float _continueShown = 0.0f;  // game seconds the continue button has been tappable

    bool _steering = false;        // the finger is down for the joystick
    bool _recentre = false;        // lift the finger next frame and press again at the anchor
    Engine::Vector2 _anchor;       // where the steering press began
    Engine::Vector3 _knobAtPress;  // the joystick knob when that press began
    float _aim = 180.0f;           // degrees, the angle the knob points at

    QaBotView _view;  // reused every frame
};

}  // namespace Scripts::Tools
