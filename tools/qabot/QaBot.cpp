#include "tools/qabot/QaBot.h"

#include <algorithm>
#include <cmath>

#include "ball_run/ball/BallConfig.h"
#include "ball_run/ball/IBallService.h"
#include "ball_run/playercontrol/IPlayerControlService.h"
#include "ball_run/playercontrol/PlayerControlConfig.h"
#include "ball_run/playercontrol/PlayerControlJoystickModule.h"
#include "frame/stages/IStagesService.h"
#include "localisation/tutorial/FinishTutorialButton.h"
#include "platform/container/CompositionRoot.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiQueries.h"
#include "puzzle/matching/MatchingConfig.h"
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

}  // namespace

QaBot::QaBot(int stagesLimit) : _stagesLimit(stagesLimit), _report(stdout) {
    _view.rings.reserve(64);
    _view.tiles.reserve(64);
}

QaBot::~QaBot() {
    _report.Summary();
}

bool QaBot::Step(Engine::World& world) {
    const float unscaled =
        Engine::Time::unscaledDeltaTime() > 0.0f ? Engine::Time::unscaledDeltaTime() : kFrameSeconds;
    _laidOut = false;
    Engine::CompositionRoot* root = Engine::CompositionRoot::Current();
    Engine::Container* container = root ? root->container() : nullptr;
    if (container)
        Connect(*container);

    if (container && container->IsRegistered<Stages::IStagesService>()) {
        auto& stages = container->Resolve<Stages::IStagesService>();
        if (_pending->finished) {
            Observe(*container, 0.0f);
            _report.Finish(_pending->success);
            _pending->finished = false;
            _inStage = false;
        }
        if (stages.IsPlaying()) {
            if (!_inStage) {
                _report.Begin(stages.CurrentStageId(), stages.CurrentStage().name(),
                              stages.CurrentStage().holdersCount);
                _inStage = true;
            }
            Observe(*container, Engine::Time::deltaTime());
        }
    }

    const bool done = _stagesLimit >= 0 && *_finished >= _stagesLimit;
    if (done)
        _report.Summary();
    if (done || !container || !container->IsRegistered<Stages::IStagesService>()) {
        Release();
        Input::SetPointer(_held, _pointer.x, _pointer.y);
        return !done;
    }

    _tapCooldown -= unscaled;
    Vector2 at;
    const bool continueReady = Tappable<UI::ContinueButton>(world, at);
    _continueShown = continueReady ? _continueShown + Engine::Time::deltaTime() : 0.0f;
    if (_releaseTap) {
        _releaseTap = false;
        _held = false;
    } else if (Tappable<Tutorial::FinishTutorialButton>(world, at) ||
               Tappable<UI::WindowCloseButton>(world, at)) {
        // A hint or a pop-up (a new feature, say) stands over the game: the player reads it and
        // presses it away before anything under it takes a tap.
        if (_tapCooldown <= 0.0f)
            Tap(at);
    } else if (continueReady) {
        if (_continueShown >= kContinueGuard && _tapCooldown <= 0.0f)
            Tap(at);
        else
            Release();
    } else if (container->Resolve<Stages::IStagesService>().IsPlaying()) {
        Steer(*container, unscaled);
    } else if (Tappable<UI::StartGameButton>(world, at)) {
        if (_tapCooldown <= 0.0f)
            Tap(at);
        else
            Release();
    } else {
        Release();
    }
    Input::SetPointer(_held, _pointer.x, _pointer.y);
    return true;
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
        for (const auto& entry : map) {
            if (!entry.ring)
                continue;
            QaBotRing& ring = _view.rings[rings++];
            ring.z = entry.ring->position().z;
            ring.rotationSpeed = entry.data.rotationSpeed;
            ring.spinning = entry.data.isVisible;
            ring.platformAngles.clear();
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
