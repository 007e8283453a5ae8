#pragma once

#include "platform/assets/Asset.h"
#include "platform/math/Vector2.h"

namespace Scripts::Tools {

// How the QA bot's new player plays (--autoplay --player novice): how quickly it reacts, how roughly
// it aims, how long it reads. Times are seconds of real time; a spread is the standard deviation of
// a normal draw around its mean.
class NovicePlayerConfig final : public Engine::Asset {
public:
    // From a change on screen (a ring comes up, a card closes, the ball drifts out of line) to the
    // start of the slide that answers it.
    float reactionTime = 0.35f;
    float reactionSpread = 0.1f;
    // How long one slide of the finger takes, start to end.
    float slideTime = 0.4f;
    float slideSpread = 0.08f;
    // Degrees the slide's direction is off the line from the ball to where the player wants it.
    float aimNoise = 10.0f;
    // The slide's length as a factor of that line's length: above 1 the finger goes too far.
    float overshoot = 1.15f;
    float overshootSpread = 0.2f;
    // Reading a tutorial card or a pop-up before pressing its button.
    float readingTime = 2.5f;
    float readingSpread = 0.7f;
    // Looking at a screen before pressing its button (start, continue).
    float buttonTime = 0.8f;
    float buttonSpread = 0.25f;
    // Where the finger goes down to steer, in fractions of the screen from the bottom-left.
    Engine::Vector2 fingerStart{0.5f, 0.3f};
    float fingerSpread = 0.04f;
    // Degrees inside a gap's edge platforms that the player wants the ball before it stops steering.
    float edgeMargin = 14.0f;
    // With --runs: plays of a stage before a run gives up on winning it.
    int maxTries = 30;

    template <class V>
    void Describe(V& v) {
        v.Field("reactionTime", reactionTime);
        v.Field("reactionSpread", reactionSpread);
        v.Field("slideTime", slideTime);
        v.Field("slideSpread", slideSpread);
        v.Field("aimNoise", aimNoise);
        v.Field("overshoot", overshoot);
        v.Field("overshootSpread", overshootSpread);
        v.Field("readingTime", readingTime);
        v.Field("readingSpread", readingSpread);
        v.Field("buttonTime", buttonTime);
        v.Field("buttonSpread", buttonSpread);
        v.Field("fingerStart", fingerStart);
        v.Field("fingerSpread", fingerSpread);
        v.Field("edgeMargin", edgeMargin);
        v.Field("maxTries", maxTries);
    }
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Tools
