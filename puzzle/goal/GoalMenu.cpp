/*
 * Lays out the panel's live badges in two passes over its children: the first counts them and
 * takes a size, the second places them by GoalBadgeLayout.
 */
#include "puzzle/goal/GoalMenu.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "puzzle/goal/GoalBadgeLayout.h"

namespace Scripts::Goal {

namespace {

// A widget that takes part: alive, active, laid out by a rectangle.
Engine::RectTransform* Badge(const Engine::Transform& child) {
    const Engine::GameObject& object = child.gameObject();
    if (object.IsDestroyed() || !object.activeSelf())
        return nullptr;
    return object.GetComponent<Engine::RectTransform>();
}

}  // namespace

void GoalMenu::Arrange() {
    if (!transformCached)
        return;
    const auto* panel = gameObject().GetComponent<Engine::RectTransform>();
    if (!panel)
        return;
    int count = 0;
    Engine::Vector2 badgeSize;
    for (const Engine::Transform* child : transformCached->children())
        if (const Engine::RectTransform* badge = Badge(*child)) {
            // The first badge's size serves for all. It is the unscaled size, so repeating the
            // layout each frame does not shrink badges further.
            if (count++ == 0)
                badgeSize = badge->sizeDelta;
        }
    if (count == 0)
        return;
    const GoalBadgeLayout layout(count, badgeSize, spacing, panel->size().x, minRowScale);
    int index = 0;
    for (const Engine::Transform* child : transformCached->children()) {
        Engine::RectTransform* badge = Badge(*child);
        // Same filter as in the counting pass, which keeps index below count.
        if (!badge)
            continue;
        // The pivot is the top centre, the point TopCentre returns, so scaling leaves that point
        // in place.
        badge->pivot = Engine::Vector2{0.5f, 1.0f};
        badge->PlaceAtAnchor({0.5f, 1.0f}, badgeSize, layout.TopCentre(index++));
        const float s = layout.scale();
        badge->transform().SetLocalScale({s, s, 1.0f});
    }
}

}  // namespace Scripts::Goal
