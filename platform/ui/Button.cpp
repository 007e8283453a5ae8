/*
 * Gates clicks and keeps the tint of the target graphic in step with the button's state. Click and
 * RefreshLook both ask IsInteractable, so the look and the click follow the same rule.
 */
#include "platform/ui/Button.h"

#include "platform/scene/LayoutVersion.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Engine {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && !IsDestroyed() && GroupsAllowInteraction();
}

bool Button::GroupsAllowInteraction() const {
    const std::uint64_t hierarchy = gameObject().world().hierarchyVersion();
    const std::uint64_t inputs = LayoutVersion::Current();
    // Either version moving forces a new walk; both are stored with the answer.
    if (hierarchy != _groupsHierarchy || inputs != _groupsInputs) {
        _groupsAllow = CanvasGroup::AllowsInteraction(gameObject());
        _groupsHierarchy = hierarchy;
        _groupsInputs = inputs;
    }
    return _groupsAllow;
}

bool Button::Click() {
    if (!IsInteractable())
        return false;
    onClick.Raise();
    return true;
}

void Button::SetPressed(bool pressed) {
    _pressed = pressed;
    RefreshLook();
}

void Button::RefreshLook() {
    if (!targetGraphic)
        return;
    const bool canClick = IsInteractable();
    targetGraphic->SetTint(!canClick ? disabledColor : _pressed ? pressedColor : normalColor);
}

void Button::Awake() {
    if (!targetGraphic)
        targetGraphic = GetComponent<Image>();
    RefreshLook();
}

void Button::LateUpdate() {
    // Polled because interactable is a plain field whose writes notify nobody.
    RefreshLook();
}

void Button::OnDisable() {
    // A press does not outlive disabling; the tint itself changes at the next RefreshLook.
    _pressed = false;
}

}  // namespace Engine
