#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerHandler.h"

namespace Engine {

class Button;

// Turns the pointer into UI taps. It is a scene component (one per world; the UI scene carries
// it); it runs first in the update phase, after the frame's input has been fed, so every other
// component's Update already sees this frame's clicks. Each frame it lays the UI out, then:
// - pointer down: finds the topmost tap target under the pointer (UiLayout::Raycast), presses the
//   first Button on it or its ancestors (pressed look), sends OnPointerDown to the first object
//   on that chain with IPointerHandler components, and ends the edit of a focused text input
//   that is not on the chain;
// - pointer up: releases them; the button clicks, and the handlers get OnPointerClick, when the
//   pointer is released over the same button / handler object.
// The pointer is only read, never consumed: the game still sees it through Input.
class EventSystem final : public Component {
public:
    // Runs before every game component's Update.
    static constexpr int kExecutionOrder = -10000;
    int ExecutionOrder() const override { return kExecutionOrder; }

    template <class V>
    void Describe(V&) {}

    // The first enabled event system, if any.
    static EventSystem* current();

    // The frame's pointer step (Update calls it; tests may call it directly).
    void Process();
    Button* pressedButton() const { return _pressedButton.Get(); }
    GameObject* pressedHandlerObject() const { return _pressedHandler.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PointerDown(Vector2 position);
    void PointerUp(Vector2 position);

    Handle<Button> _pressedButton;
    Handle<GameObject> _pressedHandler;
    Vector2 _pressPosition;
    Handle<GameObject> _pressHit;
};

}  // namespace Engine
