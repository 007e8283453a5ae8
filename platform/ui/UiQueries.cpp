/*
 * Finds UI objects by name and tells where they are and whether a tap would reach them. The public
 * queries come in pairs: one brings the layout up to date and then calls its "laid out" twin,
 * which only reads the nodes of the latest pass. Both answers start from GeometryOf(), so an
 * object without a UI component is judged by its nearest ancestor that has one.
 */
#include "platform/ui/UiQueries.h"

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiLayout.h"

namespace Engine {
namespace {
const UiBehaviour* AnyUi(const GameObject& object) {
    for (const auto& c : object.components())
        if (const UiBehaviour* ui = c->AsUiBehaviour())
            return ui;
    return nullptr;
}

// The node of object, or of its nearest ancestor with a UI component (an object without one fills it).
const UiBehaviour* GeometryOf(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const UiBehaviour* ui = AnyUi(t->gameObject()))
            return ui;
    return nullptr;
}

bool MatchesName(const GameObject& object, std::string_view name) {
    if (object.name() == name)
        return true;
    for (const auto& c : object.components())
        if (c->TypeName() == name)
            return true;
    return false;
}
}  // namespace

GameObject* UiQueries::FindUiObject(const World& world, std::string_view name) {
    for (const auto& o : world.objects())
        if (!o->IsDestroyed() && o->activeInHierarchy() && o->GetComponentInParent<Canvas>() &&
            MatchesName(*o, name))
            return o.get();
    return nullptr;
}

std::optional<Vector2> UiQueries::GetScreenCenter(GameObject& object) {
    UiLayout::Update(object.world());
    return LaidOutScreenCenter(object);
}

std::optional<Vector2> UiQueries::LaidOutScreenCenter(const GameObject& object) {
    const UiBehaviour* ui = GeometryOf(object);
    // The node may be an ancestor's, which stays laid out while object itself is inactive, so the
    // object's own state is tested too.
    if (!ui || !ui->IsLaidOut() || !object.activeInHierarchy())
        return std::nullopt;
    return ui->GetWorldRect().center();
}

bool UiQueries::IsVisibleAndTappable(GameObject& object) {
    UiLayout::Update(object.world());
    return IsVisibleAndTappableAsLaidOut(object);
}

bool UiQueries::IsVisibleAndTappableAsLaidOut(GameObject& object) {
    const std::optional<Vector2> centre = LaidOutScreenCenter(object);
    if (!centre)
        return false;
    // Not null here: the centre above came from this same element.
    const UiBehaviour* ui = GeometryOf(object);
    const Rect r = ui->GetWorldRect();
    if (r.width <= 0.0f || r.height <= 0.0f)
        return false;
    // The far edges are outside: on a screen 1920 wide, x = 1919.5 passes and x = 1920 fails.
    if (centre->x < 0.0f || centre->y < 0.0f || centre->x >= static_cast<float>(Screen::width()) ||
        centre->y >= static_cast<float>(Screen::height()))
        return false;
    // Nested group alphas multiply, so 0.5 inside 0.5 gives 0.25 and still counts as visible; only
    // zero or less fails.
    if (ui->node().alpha <= 0.0f || !CanvasGroup::AllowsInteraction(object))
        return false;
    // Only the centre is probed. An unrelated graphic on top of that point makes the answer false,
    // even when the rest of the object is uncovered.
    GameObject* hit = UiLayout::Raycast(object.world(), *centre);
    if (!hit)
        return false;
    if (hit == &object || hit->transform().IsChildOf(object.transform()))
        return true;
    // A label inside a button: the tap lands on the label's parent chain and presses the same button.
    const Button* own = object.GetComponent<Button>();
    return own && hit->GetComponentInParent<Button>() == own;
}

}  // namespace Engine
