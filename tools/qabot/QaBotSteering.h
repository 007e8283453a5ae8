#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Scripts::Tools {

// What the bot sees of a stage in play. Angles are slot angles around the tube in degrees:
// 0 at the top, 90 on the +x side, 180 at the bottom.
struct QaBotRing {
    float z = 0.0f;                     // world units along the tube
    float rotationSpeed = 0.0f;         // degrees per second, about +z
    bool spinning = false;              // the ring turns (it has finished showing)
    std::vector<float> platformAngles;  // where each platform stands now (the bot fills the next ring's only)
};
struct QaBotTile {
    float z = 0.0f;
    float angle = 0.0f;
};
struct QaBotView {
    float ballZ = 0.0f;
    float aim = 180.0f;            // where the bot currently steers
    float speed = 12.0f;           // the ball's forward speed, world units per second
    std::vector<QaBotRing> rings;  // in tube order
    std::vector<QaBotTile> tiles;  // uncollected tiles, in tube order
};

// The bot's decisions, free of the game so that they can be checked on their own.
class QaBotSteering final {
public:
    // The angle to head for: the next tile ahead when it comes before the next ring, else the
    // widest way through that ring as it will stand when the ball reaches it.
    static float Target(const QaBotView& view);
    // One step of a turn from current toward target, at most maxStep degrees, the short way round.
    static float Turn(float current, float target, float maxStep);
    static float Wrap180(float degrees);
    // Slot angle of a point on the tube's cross-section.
    static float SlotAngle(const Engine::Vector3& p);
    // Where to hold the pointer so that the joystick knob, started at knobAtPress when the press
    // began at anchor, points at angle. Knob values are in screen heights as the joystick reads them.
    static Engine::Vector2 PointerFor(float angle, const Engine::Vector3& knobAtPress,
                                      const Engine::Vector2& anchor, float screenHeight, float joystickSize);
};

}  // namespace Scripts::Tools
