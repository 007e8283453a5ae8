#include "tools/qabot/QaBot.h"

#include <algorithm>
#include <cmath>

#include "ball_run/ball/BallConfig.h"
#include "ball_run/ball/IBallService.h"
#include "ball_run/camera/ICameraService.h"
#include "ball_run/environment/IEnvironmentService.h"
#include "ball_run/playercontrol/IPlayerControlService.h"
#include "ball_run/playercontrol/PlayerControlConfig.h"
#include "ball_run/playercontrol/PlayerControlJoystickModule.h"
#include "frame/stages/IStagesService.h"
#include "frame/stages/StageConfig.h"
#include "localisation/tutorial/FinishTutorialButton.h"
#include "platform/container/CompositionRoot.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/scene/World.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiQueries.h"
#include "puzzle/matching/MatchingConfig.h"
#include "puzzle/platform/PlatformConfig.h"
#include "puzzle/tile/ITileService.h"
#include "shared/platform/IPlatformService.h"
#include "ui/ui/ContinueButton.h"
#include "ui/ui/StartGameButton.h"
#include "ui/ui/WindowCloseButton.h"

namespace Scripts::Tools {
namespace {

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

constexpr float kFrameSeconds = 1.0f / 60.0f;  // seconds, assumed when the clock has not ticked yet
constexpr float kTurnRate = 360.0f;            // degrees per second the finger swings the ball at most
constexpr float kTapRetry = 0.5f;       // unscaled seconds before a tap that changed nothing is tried again
constexpr float kContinueGuard = 1.1f;  // game seconds: the continue button ignores taps for its first second
constexpr float kRecentreReach = 0.3f;  // screen heights of finger travel before it is put back at the anchor
constexpr float kDefaultJoystickSize = 0.2f;  // screen heights, when the game has no control config
constexpr float kDefaultSpeed = 12.0f;        // world units per second, when the game has no ball config
constexpr float kPassingReach = 3.0f;  // world units: rings this near ahead of the ball count as being passed
constexpr int kExpertTries = 30;       // with runs: plays of a stage before the expert's run gives up
constexpr float kTileBehind = 0.5f;    // world units: a tile this far behind the ball is still gone for
constexpr float kTileReach = 12.0f;    // degrees either side of a tile that the novice calls lined up
constexpr float kLeastReach = 3.0f;    // degrees: the novice never asks the ball to stand closer than this
constexpr float kWidestGap = 120.0f;   // degrees: a gap this wide is as good as any wider to a novice
constexpr float kGapTurnCost = 0.5f;   // gap degrees a novice gives up per degree the ball must turn
constexpr float kBallHeight = 0.6f;    // world units the sphere's centre stands off the wall
constexpr float kDefaultSlot = 20.0f;  // degrees between platform slots, when the game has no platform config
constexpr float kOpenSlot = 1.5f;      // slot spacings between two platforms that leave a way through

// What the player is looking at before a tap.
enum Look { kNothing = 0, kCard, kScreen };

// A seed of its own for each stage measured, so that a stage plays the same in any range of stages.
std::uint64_t StageSeed(std::uint64_t seed, int stage) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (static_cast<std::uint64_t>(stage) + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

QaBot::QaBot(const QaBotOptions& options)
    : _stagesLimit(options.stagesLimit), _runsWanted(options.runs), _seed(options.seed), _report(stdout) {
    _view.rings.reserve(64);
    _view.tiles.reserve(64);
    _noviceConfig = options.novice;
    if (options.novice)
        _novice.emplace(*options.novice, options.seed);
    if (_runsWanted > 0)
        _runs.emplace(stdout, _novice ? "novice" : "expert", _runsWanted,
                      options.novice ? options.novice->maxTries : kExpertTries);
}

QaBot::~QaBot() {
    _report.Summary();
}

QaBot::Action QaBot::Step(Engine::World& world) {
    const float unscaled =
        Engine::Time::unscaledDeltaTime() > 0.0f ? Engine::Time::unscaledDeltaTime() : kFrameSeconds;
    _laidOut = false;
    Engine::CompositionRoot* root = Engine::CompositionRoot::Current();
    Engine::Container* container = root ? root->container() : nullptr;
    if (container)
        Connect(*container);

    if (container && container->IsRegistered<Stages::IStagesService>()) {
        auto& stages = container->Resolve<Stages::IStagesService>();
        if (_runs && !_runsBegun) {
            // The stages measured start with the one the game starts on.
            _runsBegun = true;
            _runFirst = _runStage = stages.CurrentStageId();
            const int catalogue = container->IsRegistered<Stages::StageList>()
                                      ? static_cast<int>(container->Resolve<Stages::StageList>().size())
                                      : 1;
            _runStages = _stagesLimit >= 0 ? _stagesLimit : catalogue;
            ReseedRun();
            if (_runStages == 0) {
                _runs->Summary(0, _seed);
                return Action::End;
            }
        }
        if (_pending->finished) {
            _pending->finished = false;
            if (_runs) {
                const Action next = CountTry(*container, _pending->success);
                if (next != Action::Play) {
                    Input::SetPointer(false, _pointer.x, _pointer.y);
                    return next;
                }
            } else {
                Observe(*container, 0.0f);
                _report.Finish(_pending->success);
                _inStage = false;
            }
        }
        if (!_runs && stages.IsPlaying()) {
            if (!_inStage) {
                _report.Begin(stages.CurrentStageId(), stages.CurrentStage().name(),
                              stages.CurrentStage().holdersCount);
                _inStage = true;
            }
            Observe(*container, Engine::Time::deltaTime());
        }
    }

    const bool done = !_runs && _stagesLimit >= 0 && *_finished >= _stagesLimit;
    if (done)
        _report.Summary();
    if (done || !container || !container->IsRegistered<Stages::IStagesService>()) {
        Release();
        Input::SetPointer(_held, _pointer.x, _pointer.y);
        return done ? Action::End : Action::Play;
    }

    _tapCooldown -= unscaled;
    Vector2 at;
    const bool continueReady = Tappable<UI::ContinueButton>(world, at);
    _continueShown = continueReady ? _continueShown + Engine::Time::deltaTime() : 0.0f;
    const bool playing = container->Resolve<Stages::IStagesService>().IsPlaying();
    if (_novice && !(playing && !_releaseTap))
        _novice->Interrupt();
    if (_releaseTap) {
        _releaseTap = false;
        _held = false;
    } else if (Tappable<Tutorial::FinishTutorialButton>(world, at) ||
               Tappable<UI::WindowCloseButton>(world, at)) {
        // A hint or a pop-up (a new feature, say) stands over the game: the player reads it and
        // presses it away before anything under it takes a tap.
        if (_novice)
            _novice->Interrupt();
        if (!TapWhenRead(at, kCard, unscaled, true) && _novice)
            Release();
    } else if (continueReady) {
        if (!TapWhenRead(at, kScreen, unscaled, _continueShown >= kContinueGuard))
            Release();
    } else if (playing) {
        _looking = kNothing;
        if (_novice)
            SteerNovice(*container, unscaled);
        else
            Steer(*container, unscaled);
    } else if (Tappable<UI::StartGameButton>(world, at)) {
        if (!TapWhenRead(at, kScreen, unscaled, true))
            Release();
    } else {
        _looking = kNothing;
        Release();
    }
    Input::SetPointer(_held, _pointer.x, _pointer.y);
    return Action::Play;
}

bool QaBot::TapWhenRead(const Vector2& at, int what, float unscaled, bool ready) {
    if (!_novice) {
        if (!ready || _tapCooldown > 0.0f)
            return false;
        Tap(at);
        return true;
    }
    if (_looking != what) {
        _looking = what;
        _lookedFor = 0.0f;
        const NovicePlayerConfig& c = *_noviceConfig;
        _lookNeeded = what == kCard ? _novice->Draw(c.readingTime, c.readingSpread, 0.3f)
                                    : _novice->Draw(c.buttonTime, c.buttonSpread, 0.2f);
    }
    _lookedFor += unscaled;
    if (!ready || _lookedFor < _lookNeeded || _tapCooldown > 0.0f)
        return false;
    Tap(at);
    return true;
}

QaBot::Action QaBot::CountTry(Engine::Container& container, bool success) {
    ++_tries;
    if (!success && _tries < _runs->triesCap())
        return Action::Play;  // the result screen's button brings the same stage back
    _runs->AddRun(success ? _tries : 0);
    _tries = 0;
    if (_runs->runsDone() < _runs->runs())
        ReseedRun();
    if (_runs->runsDone() >= _runs->runs()) {
        std::string name = "?";
        if (container.IsRegistered<Stages::StageList>()) {
            const auto& list = container.Resolve<Stages::StageList>();
            if (!list.empty() && list[static_cast<std::size_t>(_runStage) % list.size()])
                name = list[static_cast<std::size_t>(_runStage) % list.size()]->name();
        }
        _runs->FinishStage(_runStage, name);
        ++_runStage;
        if (_runStage >= _runFirst + _runStages) {
            _runs->Summary(_runStages, _seed);
            return Action::End;
        }
        ReseedRun();
    }
    Forget();
    return Action::Restart;
}

void QaBot::ReseedRun() {
    // Each run draws from a stream of its own (the stage's, mixed with the run's number): a run's
    // first try plays the same whether the runs before it stopped at their first try or played on.
    if (_novice && _runs)
        _novice->Reseed(StageSeed(StageSeed(_seed, _runStage), _runs->runsDone()));
}

void QaBot::Forget() {
    _connected = nullptr;
    _stageFinished = {};
    _pending->finished = false;
    _inStage = false;
    _laidOut = false;
    _held = false;
    _releaseTap = false;
    _tapCooldown = 0.0f;
    _continueShown = 0.0f;
    _steering = false;
    _recentre = false;
    _looking = kNothing;
    if (_novice)
        _novice->Interrupt();
}

void QaBot::SteerNovice(Engine::Container& container, float dt) {
    SeeAsNovice(container);
    const NovicePlayer::Finger finger = _novice->Step(_noviceView, dt);
    _held = finger.held;
    _steering = finger.held;
    _pointer = finger.at;
}

void QaBot::SeeAsNovice(Engine::Container& container) {
    NoviceView& view = _noviceView;
    view.hasTarget = false;
    view.screen = {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    if (!container.IsRegistered<Ball::IBallService>() || !container.IsRegistered<Camera::ICameraService>())
        return;
    const Engine::Camera* camera = container.Resolve<Camera::ICameraService>().GetCameraView().cameraObject;
    const Ball::BallView& ballView = container.Resolve<Ball::IBallService>().Ball();
    if (!camera || !ballView.transformCached)
        return;
    const Vector3 ball = ballView.transformCached->position();
    const Vector3 sphere = ballView.sphereTransform ? ballView.sphereTransform->position() : ball;
    const Vector3 ballOnScreen = camera->WorldToScreenPoint(sphere);
    view.ball = {ballOnScreen.x, ballOnScreen.y};
    view.ballAngle = QaBotSteering::SlotAngle(ball);
    const float radius = container.IsRegistered<Environment::IEnvironmentService>()
                             ? container.Resolve<Environment::IEnvironmentService>().Size() * 0.5f
                             : 7.5f;
    // Seen means in front of the camera and inside the screen.
    const auto seen = [&](const Vector3& world, Vector2& at) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        at = {p.x, p.y};
        return p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= view.screen.x && p.y <= view.screen.y;
    };

    // The nearest ring ahead that stands in the way, once it has come up and settled.
    const Platform::RingData* ring = nullptr;
    float ringZ = INFINITY;
    int ringIndex = 0;
    if (container.IsRegistered<Platform::IPlatformService>()) {
        int index = 0;
        for (const auto& entry : container.Resolve<Platform::IPlatformService>().RingsToData()) {
            const float z = entry.ring ? entry.ring->position().z : -INFINITY;
            if (z >= ball.z && !entry.data.platforms.empty()) {
                ring = &entry.data;
                ringZ = z;
                ringIndex = index;
                break;
            }
            ++index;
        }
    }
    // A tile before that ring comes first: the player goes for the tiles it sees.
    const float speed = container.IsRegistered<Ball::BallConfig>()
                            ? container.Resolve<Ball::BallConfig>().zSpeed
                            : kDefaultSpeed;
    const float lead = speed * (_noviceConfig->reactionTime + _noviceConfig->slideTime);
    if (container.IsRegistered<Tile::ITileService>()) {
        int index = 0;
        for (const auto& handle : container.Resolve<Tile::ITileService>().AllTiles()) {
            ++index;
            const Tile::TileView* tile = handle.Get();
            if (!tile || tile->isCollected || !tile->transformCached ||
                !tile->gameObject().activeInHierarchy())
                continue;
            const Vector3 p = tile->transformCached->position();
            Vector2 at;
            if (p.z < ball.z - kTileBehind || p.z >= ringZ || !seen(p, at))
                continue;
            // One too near to reach in a reaction and a slide is let go, unless it is in line anyway:
            // the player looks on to the ring.
            const float angle = QaBotSteering::SlotAngle(p);
            if (p.z - ball.z < lead && std::abs(QaBotSteering::Wrap180(angle - view.ballAngle)) > kTileReach)
                continue;
            view.hasTarget = true;
            view.targetId = 100000 + index;
            view.target = at;
            view.targetAngle = angle;
            view.targetReach = kTileReach;
            return;
        }
    }
    if (!ring || !ring->isVisible || ring->isShowing)
        return;
    // The gaps between its platforms as the player has taken them in; it takes a wide one near the ball.
    // What a person acts on is what they saw a reaction time before: a spinning ring is seen where it
    // stood then (a roll about +z turns slot angles the other way, so back in time is forward).
    const float seenLate = NovicePlayer::SeenLate(ring->rotationSpeed, _noviceConfig->reactionTime);
    float angles[64];
    int count = 0;
    for (const auto* piece : ring->platforms)
        if (piece && piece->transformCached && count < 64)
            angles[count++] = QaBotSteering::Wrap180(
                QaBotSteering::SlotAngle(piece->transformCached->position()) + seenLate);
    if (count == 0)
        return;
    std::sort(angles, angles + count);
    // Platforms in neighbouring slots touch: only a wider spacing is a way through.
    const float slot = container.IsRegistered<Platform::PlatformConfig>()
                           ? container.Resolve<Platform::PlatformConfig>().xSpacing
                           : kDefaultSlot;
    float bestScore = -INFINITY;
    float bestCentre = 0.0f;
    float bestWidth = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float from = angles[i];
        const float width = i + 1 < count ? angles[i + 1] - from : angles[0] + 360.0f - from;
        if (width < slot * kOpenSlot)
            continue;
        const float centre = QaBotSteering::Wrap180(from + width * 0.5f);
        const float score = std::min(width, kWidestGap) -
                            kGapTurnCost * std::abs(QaBotSteering::Wrap180(centre - view.ballAngle));
        if (score > bestScore) {
            bestScore = score;
            bestCentre = centre;
            bestWidth = width;
        }
    }
    if (bestScore == -INFINITY)
        return;  // a closed ring: nothing to aim at
    const float a = bestCentre * Engine::Mathf::Deg2Rad;
    const float r = radius - kBallHeight;
    Vector2 at;
    if (!seen({std::sin(a) * r, std::cos(a) * r, ringZ}, at))
        return;
    view.hasTarget = true;
    view.targetId = ringIndex;
    view.target = at;
    view.targetAngle = bestCentre;
    view.targetReach = std::max(kLeastReach, bestWidth * 0.5f - _noviceConfig->edgeMargin);
}

void QaBot::Connect(Engine::Container& container) {
    if (_connected == &container || !container.IsRegistered<Stages::IStagesService>())
        return;
    _connected = &container;
    std::shared_ptr<int> finished = _finished;
    std::shared_ptr<Pending> pending = _pending;
    _stageFinished = container.Resolve<Stages::IStagesService>().OnStageFinished().Add(
        [finished, pending](int, bool success) {
            ++*finished;
            pending->finished = true;
            pending->success = success;
        });
}

void QaBot::Observe(Engine::Container& container, float seconds) {
    int collected = 0;
    int cleared = 0;
    if (container.IsRegistered<Tile::ITileService>())
        for (const auto& handle : container.Resolve<Tile::ITileService>().AllTiles()) {
            const Tile::TileView* tile = handle.Get();
            if (!tile || !tile->isCollected)
                continue;
            ++collected;
            // A cleared tile is hidden; one still showing sits in a holder.
            if (!tile->gameObject().activeInHierarchy())
                ++cleared;
        }
    const int groupSize = container.IsRegistered<Matching::MatchingConfig>()
                              ? container.Resolve<Matching::MatchingConfig>().collectingCount
                              : 3;
    float nearest = -1.0f;
    if (container.IsRegistered<Ball::IBallService>() &&
        container.IsRegistered<Platform::IPlatformService>()) {
        const Vector3 ball = container.Resolve<Ball::IBallService>().Ball().transformCached->position();
        for (const auto& entry : container.Resolve<Platform::IPlatformService>().RingsToData()) {
            // The rings that can still be hit: shown, standing and not yet behind the ball.
            const float ahead = entry.ring ? entry.ring->position().z - ball.z : -1.0f;
            if (!entry.data.isVisible || entry.data.isShowing || ahead < 0.0f || ahead > kPassingReach)
                continue;
            for (const auto* piece : entry.data.platforms) {
                if (!piece || !piece->transformCached)
                    continue;
                const float d = (piece->transformCached->position() - ball).Magnitude();
                if (nearest < 0.0f || d < nearest)
                    nearest = d;
            }
        }
    }
    _report.Observe(seconds, collected, cleared, groupSize, collected - cleared, nearest);
}

template <class T>
bool QaBot::Tappable(Engine::World& world, Vector2& at) {
    bool found = false;
    world.ForEachComponent<T>([&](T& component) {
        Engine::GameObject& object = component.gameObject();
        if (found)
            return;
        if (!_laidOut) {
            Engine::UiLayout::Update(world);
            _laidOut = true;
        }
        if (!Engine::UiQueries::IsVisibleAndTappableAsLaidOut(object))
            return;
        if (const auto centre = Engine::UiQueries::LaidOutScreenCenter(object)) {
            at = *centre;
            found = true;
        }
    });
    return found;
}

void QaBot::Tap(const Vector2& point) {
    if (_held) {
        // A finger still down from steering comes up first, or the tap would not start a press.
        Release();
        return;
    }
    _held = true;
    _pointer = point;
    _releaseTap = true;
    _tapCooldown = kTapRetry;
}

void QaBot::Release() {
    _held = false;
    _steering = false;
    _recentre = false;
}

void QaBot::Steer(Engine::Container& container, float dt) {
    if (!container.IsRegistered<Ball::IBallService>() ||
        !container.IsRegistered<PlayerControl::IPlayerControlService>()) {
        Release();
        return;
    }
    const Vector3 ball = container.Resolve<Ball::IBallService>().Ball().transformCached->position();
    const float height = static_cast<float>(Engine::Screen::height());
    const float width = static_cast<float>(Engine::Screen::width());
    if (_recentre || (_held && !_steering)) {
        Release();
        return;
    }
    if (!_steering) {
        // A new press: the knob starts where it was left, and the ball stands where it points.
        _steering = true;
        _held = true;
        _anchor = {width * 0.5f, height * 0.5f};
        _pointer = _anchor;
        _knobAtPress =
            container.Resolve<PlayerControl::IPlayerControlService>().JoystickModule().joystickVector();
        _aim = QaBotSteering::SlotAngle(ball);
        return;
    }

    _view.ballZ = ball.z;
    _view.aim = _aim;
    _view.speed = container.IsRegistered<Ball::BallConfig>() ? container.Resolve<Ball::BallConfig>().zSpeed
                                                             : kDefaultSpeed;
    _view.tiles.clear();
    if (container.IsRegistered<Tile::ITileService>())
        for (const auto& handle : container.Resolve<Tile::ITileService>().AllTiles()) {
            const Tile::TileView* tile = handle.Get();
            if (tile && !tile->isCollected && tile->transformCached) {
                const Vector3 p = tile->transformCached->position();
                _view.tiles.push_back({p.z, QaBotSteering::SlotAngle(p)});
            }
        }
    std::size_t rings = 0;
    if (container.IsRegistered<Platform::IPlatformService>()) {
        const auto& map = container.Resolve<Platform::IPlatformService>().RingsToData();
        if (_view.rings.size() < map.size())
            _view.rings.resize(map.size());
        bool nextFound = false;
        for (const auto& entry : map) {
            if (!entry.ring)
                continue;
            QaBotRing& ring = _view.rings[rings++];
            ring.z = entry.ring->position().z;
            ring.rotationSpeed = entry.data.rotationSpeed;
            ring.spinning = entry.data.isVisible;
            ring.platformAngles.clear();
            // The search reads the platforms of the next ring ahead only: the angles (an atan2
            // each) of the others are not worked out.
            if (nextFound || ring.z < ball.z)
                continue;
            nextFound = true;
            for (const auto* piece : entry.data.platforms)
                if (piece && piece->transformCached)
                    ring.platformAngles.push_back(
                        QaBotSteering::SlotAngle(piece->transformCached->position()));
        }
    }
    // Rings past the used ones stay allocated but are not looked at.
    for (std::size_t i = rings; i < _view.rings.size(); ++i)
        _view.rings[i].z = -INFINITY;

    _aim = QaBotSteering::Turn(_aim, QaBotSteering::Target(_view), kTurnRate * dt);
    const float size = container.IsRegistered<PlayerControl::PlayerControlConfig>()
                           ? container.Resolve<PlayerControl::PlayerControlConfig>().joystickSize
                           : kDefaultJoystickSize;
    const Vector2 wanted = QaBotSteering::PointerFor(_aim, _knobAtPress, _anchor, height, size);
    _pointer = {std::clamp(wanted.x, 0.0f, width - 1.0f), std::clamp(wanted.y, 0.0f, height - 1.0f)};
    const Vector2 travel = _pointer - _anchor;
    // Off the screen or far from the press, the finger is lifted and put down again at the anchor.
    if (_pointer.x != wanted.x || _pointer.y != wanted.y ||
        travel.x * travel.x + travel.y * travel.y > kRecentreReach * kRecentreReach * height * height)
        _recentre = true;
}

}  // namespace Scripts::Tools
