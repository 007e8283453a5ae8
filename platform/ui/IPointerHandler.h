#pragma once

#include "platform/math/Vector2.h"

namespace Engine {

class GameObject;

// What a pointer handler is told: where the pointer is and what it hit.
struct PointerEventData {
    Vector2 position;           // screen pixels, now
    Vector2 pressPosition;      // screen pixels, where the press began
    GameObject* hit = nullptr;  // the topmost tap target under the pointer when it went down
};

// Implemented by components that react to the pointer themselves (a long press on a label, a text
// input). The event system sends a press to the handlers of the first object, from the topmost tap
// target up through its ancestors, that has any; that object then gets the release, and a click
// when the release is over it too. Each has an empty default, so a handler overrides what it needs.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    // The pointer was released (anywhere) after pressing this object.
    virtual void OnPointerUp(const PointerEventData&) {}
    // The pointer was released over the object it pressed.
    virtual void OnPointerClick(const PointerEventData&) {}
};

}  // namespace Engine
