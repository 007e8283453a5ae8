#include "tools/qabot/NovicePlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "tools/qabot/QaBotSteering.h"

namespace Scripts::Tools {
namespace {

using Engine::Vector2;

constexpr float kShortestReaction = 0.1f;  // seconds: nobody answers faster than this
constexpr float kShortestSlide = 0.05f;    // seconds
constexpr float kScreenMargin = 0.01f;     // of the screen's height: a finger stays this far inside its edges

}  // namespace

NovicePlayer::NovicePlayer(const NovicePlayerConfig& config, std::uint64_t seed)
    : _config(config), _random(seed) {}

void NovicePlayer::Reseed(std::uint64_t seed) {
    _random.seed(seed);
}

float NovicePlayer::Draw(float mean, float spread, float floor) {
    if (!(spread > 0.0f))
        return std::max(mean, floor);
    std::normal_distribution<float> normal(mean, spread);
    return std::max(normal(_random), floor);
}

bool NovicePlayer::LinedUp(const NoviceView& view) {
    return view.hasTarget &&
           std::abs(QaBotSteering::Wrap180(view.ballAngle - view.targetAngle)) <= view.targetReach;
}

float NovicePlayer::SeenLate(float rotationSpeed, float reactionTime) {
    // A roll about +z by a positive angle lowers slot angles; a reaction time ago they stood higher.
    return rotationSpeed * reactionTime;
}

void NovicePlayer::Interrupt() {
    _phase = Phase::Looking;
    _finger.held = false;
}

NovicePlayer::Finger NovicePlayer::Step(const NoviceView& view, float dt) {
    switch (_phase) {
        case Phase::Looking:
            if (view.hasTarget && !LinedUp(view)) {
                _phase = Phase::Reacting;
                _timer = Draw(_config.reactionTime, _config.reactionSpread, kShortestReaction);
            }
            break;
        case Phase::Reacting:
            _timer -= dt;
            if (_timer > 0.0f)
                break;
            if (!view.hasTarget || LinedUp(view))
                _phase = Phase::Looking;
            else
                PlanSlide(view);
            break;
        case Phase::Lifting:
            _finger.held = false;
            _phase = Phase::Pressing;
            break;
        case Phase::Pressing: {
            // Down where a thumb rests, then the slide the player planned, from there.
            const Vector2 offset = _slideTo - _slideFrom;
            const float spread = _config.fingerSpread * view.screen.y;
            _finger.held = true;
            _finger.at = {view.screen.x * _config.fingerStart.x + Draw(0.0f, spread, -INFINITY),
                          view.screen.y * _config.fingerStart.y + Draw(0.0f, spread, -INFINITY)};
            _slideFrom = _finger.at;
            _slideTo = _finger.at + offset;
            const float margin = kScreenMargin * view.screen.y;
            _slideTo = {std::clamp(_slideTo.x, margin, view.screen.x - margin),
                        std::clamp(_slideTo.y, margin, view.screen.y - margin)};
            _phase = Phase::Sliding;
            _timer = 0.0f;
            break;
        }
        case Phase::Sliding: {
            _timer += dt;
            const float s = std::min(1.0f, _timer / _slideTime);
            const float eased = s * s * (3.0f - 2.0f * s);
            _finger.at = _slideFrom + (_slideTo - _slideFrom) * eased;
            if (s >= 1.0f)
                _phase = Phase::Looking;
            break;
        }
    }
    return _finger;
}

void NovicePlayer::PlanSlide(const NoviceView& view) {
    // From the ball toward where the player wants it, as far as it looks on the screen, aimed and
    // measured by eye.
    const Vector2 wanted = view.target - view.ball;
    const float turn = Draw(0.0f, _config.aimNoise, -INFINITY) * Engine::Mathf::Deg2Rad;
    const float length = Draw(_config.overshoot, _config.overshootSpread, 0.2f);
    const Vector2 slide{(wanted.x * std::cos(turn) - wanted.y * std::sin(turn)) * length,
                        (wanted.x * std::sin(turn) + wanted.y * std::cos(turn)) * length};
    _slideTime = Draw(_config.slideTime, _config.slideSpread, kShortestSlide);
    const float margin = kScreenMargin * view.screen.y;
    const Vector2 end = _finger.at + slide;
    const bool fits = end.x >= margin && end.x <= view.screen.x - margin && end.y >= margin &&
                      end.y <= view.screen.y - margin;
    if (_finger.held && fits) {
        _slideFrom = _finger.at;
        _slideTo = end;
        _phase = Phase::Sliding;
        _timer = 0.0f;
        return;
    }
    // The finger is up, or the slide would run off the screen: it goes down afresh at its rest.
    _slideFrom = {0.0f, 0.0f};
    _slideTo = slide;
    _phase = _finger.held ? Phase::Lifting : Phase::Pressing;
}

}  // namespace Scripts::Tools
