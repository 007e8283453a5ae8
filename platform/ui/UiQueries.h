#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Vector2.h"

namespace Engine {

class GameObject;
class World;

// Look-ups for scripted input and tools, which name UI objects rather than screen points.
class UiQueries final {
public:
    // The first object, in creation order, that is active, belongs to a UI tree (has a Canvas on
    // itself or an ancestor) and is named name or carries a component whose type name is name.
    static GameObject* FindUiObject(const World& world, std::string_view name);
    // The centre of object's rectangle on screen (pixels, origin bottom-left), after laying the
    // UI out; empty when the object is not part of an active UI tree.
    static std::optional<Vector2> GetScreenCenter(GameObject& object);
    // Whether a tap at object's centre would reach it now: it is laid out, its rectangle is not
    // empty, its centre is on screen, it is drawn with some opacity, its canvas groups allow
    // interaction, and the topmost tap target at the centre is the object, a child of it, or an
    // ancestor below which the tap bubbles to the object's own button.
    static bool IsVisibleAndTappable(GameObject& object);
    // The same two answers against the latest layout pass, without asking for a new one: for a
    // caller that laid the UI out itself and asks about many objects with nothing changed between.
    static std::optional<Vector2> LaidOutScreenCenter(const GameObject& object);
    static bool IsVisibleAndTappableAsLaidOut(GameObject& object);
};

}  // namespace Engine
