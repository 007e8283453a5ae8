#pragma once

#include <cstdint>
#include <random>

#include "platform/math/Vector2.h"
#include "tools/qabot/NovicePlayerConfig.h"

namespace Scripts::Tools {

// What a new player sees of the stage in play, on the screen (pixels, origin bottom-left).
struct NoviceView {
    Engine::Vector2 screen;    // screen size
    Engine::Vector2 ball;      // the ball on the screen
    float ballAngle = 180.0f;  // the ball's slot angle round the tube, degrees (0 top, 90 right)
    // What the player steers for next: the way through the nearest ring ahead, or a tile before it.
    bool hasTarget = false;
    int targetId = -1;         // changes when the player's attention moves on
    Engine::Vector2 target;    // where on the screen the player wants the ball
    float targetAngle = 0.0f;  // the slot angle of that place
    float targetReach = 0.0f;  // degrees either side of targetAngle that count as lined up
};

// A new player's finger: it reacts to what it sees after a reaction time, then makes one slide from
// wherever the finger is, in the direction from the ball to where it wants the ball on the screen,
// with an error of aim and of length. It never predicts a spin: it aims at what it sees, looks
// again once the slide ends, and slides again if the ball is not lined up.
class NovicePlayer final {
public:
    struct Finger {
        bool held = false;
        Engine::Vector2 at;
    };

    NovicePlayer(const NovicePlayerConfig& config, std::uint64_t seed);

    // Draws from now on from the stream of seed (so one stage plays the same whatever came before).
    void Reseed(std::uint64_t seed);
    // One frame of play, dt real seconds; the finger to put on the screen.
    Finger Step(const NoviceView& view, float dt);
    // Looks away (a card or a screen came up): the finger lifts and the next look starts afresh.
    void Interrupt();
    // A positive draw around mean with this spread, at least floor.
    float Draw(float mean, float spread, float floor);

    // Whether the ball stands where the player wants it.
    static bool LinedUp(const NoviceView& view);
    // Degrees to add to a slot angle of a ring spinning at rotationSpeed (degrees per second about +z)
    // to get where the player, who acts on what it saw reactionTime seconds before, sees it.
    static float SeenLate(float rotationSpeed, float reactionTime);

private:
    enum class Phase { Looking, Reacting, Lifting, Pressing, Sliding };

    void PlanSlide(const NoviceView& view);

    const NovicePlayerConfig& _config;
    std::mt19937_64 _random;
    Phase _phase = Phase::Looking;
    float _timer = 0.0f;  // seconds left of a reaction, or gone of a slide
    float _slideTime = 0.0f;
    Finger _finger;
    Engine::Vector2 _slideFrom;
    Engine::Vector2 _slideTo;
};

}  // namespace Scripts::Tools
