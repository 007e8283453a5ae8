#include "tools/qabot/QaBotSteering.h"

#include <algorithm>
#include <cmath>

#include "ball_run/playercontrol/PlayerControlJoystickModule.h"
#include "platform/math/Mathf.h"

namespace Scripts::Tools {
namespace {

constexpr float kSteerTileBehind =
    1.0f;  // world units: a tile this far behind the ball's centre is still reachable
constexpr float kCandidateStep = 2.0f;  // degrees between the gap angles tried
constexpr float kEnoughClearance =
    40.0f;                          // degrees: a gap this wide from every platform is as good as any wider
constexpr float kTurnCost = 0.05f;  // clearance degrees given up per degree of turning, so near gaps win ties
constexpr float kKnobFloor = 0.5f;  // fraction of the joystick range: the knob is kept at least this long

}  // namespace

float QaBotSteering::Wrap180(float degrees) {
    // Within a turn either side, the remainder is one exact subtraction or addition (the same
    // float fmod gives), so the common case skips fmod; the gap search wraps thousands a frame.
    const float shifted = degrees + 180.0f;
    if (shifted >= 0.0f && shifted < 360.0f)
        return shifted - 180.0f;
    if (shifted >= 360.0f && shifted < 720.0f)
        return (shifted - 360.0f) - 180.0f;
    if (shifted < 0.0f && shifted > -360.0f)
        return (shifted + 360.0f) - 180.0f;
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0.0f)
        degrees += 360.0f;
    return degrees - 180.0f;
}

float QaBotSteering::SlotAngle(const Engine::Vector3& p) {
    return std::atan2(p.x, p.y) * Engine::Mathf::Rad2Deg;
}

float QaBotSteering::Turn(float current, float target, float maxStep) {
    const float diff = Wrap180(target - current);
    return Wrap180(current + std::clamp(diff, -maxStep, maxStep));
}

float QaBotSteering::Target(const QaBotView& view) {
    const QaBotRing* ring = nullptr;
    for (const QaBotRing& r : view.rings)
        if (r.z >= view.ballZ) {
            ring = &r;
            break;
        }
    const float ringZ = ring ? ring->z : INFINITY;
    for (const QaBotTile& tile : view.tiles)
        if (tile.z >= view.ballZ - kSteerTileBehind && tile.z < ringZ)
            return tile.angle;
    if (!ring || ring->platformAngles.empty())
        return view.aim;

    const float seconds = view.speed > 0.0f ? (ring->z - view.ballZ) / view.speed : 0.0f;
    // A roll about +z turns slot angles the other way round.
    const float spin = ring->spinning ? ring->rotationSpeed * seconds : 0.0f;
    float best = view.aim;
    float bestScore = -INFINITY;
    for (float candidate = -180.0f; candidate < 180.0f; candidate += kCandidateStep) {
        float clearance = 180.0f;
        for (float at : ring->platformAngles)
            clearance = std::min(clearance, std::abs(Wrap180(candidate - (at - spin))));
        const float score =
            std::min(clearance, kEnoughClearance) - kTurnCost * std::abs(Wrap180(candidate - view.aim));
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

Engine::Vector2 QaBotSteering::PointerFor(float angle, const Engine::Vector3& knobAtPress,
                                          const Engine::Vector2& anchor, float screenHeight,
                                          float joystickSize) {
    const float a = angle * Engine::Mathf::Deg2Rad;
    const Engine::Vector2 direction{std::sin(a), std::cos(a)};
    // The joystick measures a press from its knob brought into range.
    const Engine::Vector3 from =
        PlayerControl::PlayerControlJoystickModule::KnobInRange(knobAtPress, joystickSize);
    const Engine::Vector2 start{from.x, from.y};
    // The knob is start + movement; the shortest movement that puts it on the ray toward angle
    // lands at the start's projection, kept long enough that the joystick does not read it as centred.
    const float along = std::max(start.x * direction.x + start.y * direction.y, kKnobFloor * joystickSize);
    const Engine::Vector2 knob{direction.x * along, direction.y * along};
    return {anchor.x + (knob.x - start.x) * screenHeight, anchor.y + (knob.y - start.y) * screenHeight};
}

}  // namespace Scripts::Tools
