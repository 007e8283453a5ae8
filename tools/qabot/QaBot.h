#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "tools/qabot/QaBotReport.h"
#include "tools/qabot/QaBotSteering.h"

namespace Engine {
class Container;
class World;
}  // namespace Engine

namespace Scripts::Tools {

// The QA bot: plays the running game through the pointer, as a person would. It reads the game's
// state (stage flow, ball, rings, tiles, which buttons can be tapped) to decide, and only ever acts
// by feeding Engine::Input: taps the start, tutorial and continue buttons, and holds and moves the
// finger so that the joystick steers the ball toward the next tile or through the next ring.
// It prints one line per finished stage and a summary (QaBotReport) on standard output.
class QaBot final {
public:
    // stagesLimit: the run ends after this many finished stages; negative: never.
    explicit QaBot(int stagesLimit);
    ~QaBot();
    QaBot(const QaBot&) = delete;
    QaBot& operator=(const QaBot&) = delete;

    // One frame, before the world steps: sets this frame's pointer. False once the run should end.
    bool Step(Engine::World& world);

    int finishedStages() const { return *_finished; }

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
