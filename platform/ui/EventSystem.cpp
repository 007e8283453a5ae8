/*
 * Lays out the UI, then turns mouse presses and releases into button clicks and pointer handler
 * calls. A press resolves to two independent targets, the nearest enabled button and the nearest
 * object with an enabled handler, each found by walking up from the hit object. Handles keep both
 * until the release, which raycasts again, compares the results with them and clears them.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiLayout.h"

namespace Engine {
namespace {
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<IPointerHandler*>(c.get()) && c->enabled())
            return true;
    return false;
}

// First object from hit up through its ancestors that has pointer handlers.
GameObject* HandlerObjectOf(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (HasHandler(t->gameObject()))
            return &t->gameObject();
    return nullptr;
}

Button* ButtonOf(GameObject* hit) {
    // A disabled button is passed over, so the search can end at an enabled one higher up.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* b = dynamic_cast<Button*>(c.get()); b && b->enabled())
                return b;
    return nullptr;
}

template <class F>
void ForEachHandler(GameObject& object, F&& f) {
    // Indexes, not iterators: a handler may add components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (auto* h = dynamic_cast<IPointerHandler*>(c); h && c->enabled() && !c->IsDestroyed())
            f(*h);
    }
}
}  // namespace

EventSystem* EventSystem::current() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    // Drops a press in progress: the pressed look is undone, but no click, OnPointerUp or
    // OnPointerClick follows.
    if (Button* b = _pressedButton.Get())
        b->SetPressed(false);
    _pressedButton = nullptr;
    _pressedHandler = nullptr;
}

void EventSystem::Update() {
    // With several systems enabled, only the first handles the pointer, so a tap is not delivered
    // twice.
    if (current() == this)
        Process();
}

void EventSystem::Process() {
    UiLayout::Update(gameObject().world());
    const Vector3 p = Input::mousePosition();
    const Vector2 position{p.x, p.y};
    // Down goes before up, so a press and release within one frame still make a full click.
    if (Input::GetMouseButtonDown())
        PointerDown(position);
    if (Input::GetMouseButtonUp())
        PointerUp(position);
}

void EventSystem::PointerDown(Vector2 position) {
    GameObject* hit = UiLayout::Raycast(gameObject().world(), position);
    _pressPosition = position;
    _pressHit = hit;
    GameObject* handlerObject = HandlerObjectOf(hit);

    // A press anywhere but on the focused text input ends its edit.
    if (InputField* focused = InputField::Focused()) {
        // A press that hits nothing also ends the edit.
        const bool onField =
            hit && (&focused->gameObject() == hit || hit->transform().IsChildOf(focused->transform()));
        if (!onField)
            focused->DeactivateInputField();
    }

    Button* button = ButtonOf(hit);
    // Remembered even when not interactable: Click checks again on release, so the state at that
    // moment decides.
    _pressedButton = button;
    if (button && button->IsInteractable())
        button->SetPressed(true);

    _pressedHandler = handlerObject;
    if (handlerObject) {
        const PointerEventData data{position, position, hit};
        ForEachHandler(*handlerObject, [&](IPointerHandler& h) { h.OnPointerDown(data); });
    }
}

void EventSystem::PointerUp(Vector2 position) {
    GameObject* hit = UiLayout::Raycast(gameObject().world(), position);
    // Carries the release position, then the position and object of the press, not the object now
    // under the pointer.
    const PointerEventData data{position, _pressPosition, _pressHit.Get()};

    Button* pressed = _pressedButton.Get();
    // Cleared before Click, so onClick listeners already see no pressed button.
    _pressedButton = nullptr;
    if (pressed) {
        pressed->SetPressed(false);
        // Compares buttons, not hit objects: pressing a button's icon and releasing on its label
        // still clicks.
        if (ButtonOf(hit) == pressed)
            pressed->Click();
    }

    GameObject* handlerObject = _pressedHandler.Get();
    _pressedHandler = nullptr;
    if (handlerObject) {
        // Settled before OnPointerUp runs, so whatever that callback moves or hides cannot change
        // whether a click follows; only destroying the object cancels it.
        const bool over = HandlerObjectOf(hit) == handlerObject;
        ForEachHandler(*handlerObject, [&](IPointerHandler& h) { h.OnPointerUp(data); });
        if (over && !handlerObject->IsDestroyed())
            ForEachHandler(*handlerObject, [&](IPointerHandler& h) { h.OnPointerClick(data); });
    }
    _pressHit = nullptr;
}

}  // namespace Engine
