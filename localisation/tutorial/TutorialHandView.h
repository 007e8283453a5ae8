#pragma once

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace Engine {
class RectTransform;
}
namespace Scripts::UI {
class Window;
}

namespace Scripts::Tutorial {

// The hand on a tutorial card that shows the steering gesture: it presses at `from` (the ball in the
// card's picture), slides to `to` (where the ball should go), rests there and starts again, for as
// long as its window is open. It runs on real time: the card freezes the game's time. A player on
// the keys or a pad does not slide, so for them the hand stays hidden.
class TutorialHandView final : public Engine::Component {
public:
    Engine::Vector2 from;      // anchored position where the press starts
    Engine::Vector2 to;        // anchored position where the slide ends
    float pressTime = 0.25f;   // seconds pressing down before the slide
    float moveTime = 0.8f;     // seconds of the slide
    float restTime = 0.6f;     // seconds resting at the end before the next press
    float pressScale = 0.85f;  // the hand's scale while pressed

    template <class V>
    void Describe(V& v) {
        v.Field("from", from);
        v.Field("to", to);
        v.Field("pressTime", pressTime);
        v.Field("moveTime", moveTime);
        v.Field("restTime", restTime);
        v.Field("pressScale", pressScale);
    }

    // Places the hand for a time into the loop, in seconds.
    void Pose(float seconds);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::RectTransform* _rect = nullptr;
    UI::Window* _window = nullptr;
    float _seconds = 0.0f;
    Engine::Connections _connections;
};

}  // namespace Scripts::Tutorial
