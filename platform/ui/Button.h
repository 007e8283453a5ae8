#pragma once

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/ui/UiBehaviour.h"

namespace Engine {

class Image;

// A tappable control. A tap presses it when the pointer goes down on it (or on anything below it)
// and clicks it when the pointer comes up over it again. It clicks only while interactable and
// while every canvas group above allows interaction; Click() from code takes the same path.
// Its look: targetGraphic (by default the Image on its own object) is tinted with normalColor,
// pressedColor while pressed, or disabledColor while it cannot be clicked.
class Button final : public UiBehaviour {
public:
    bool interactable = true;
    Image* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Event<> onClick;

    template <class V>
    void Describe(V& v) {
        v.Field("interactable", interactable);
        v.Field("targetGraphic", targetGraphic);
        v.Field("normalColor", normalColor);
        v.Field("pressedColor", pressedColor);
        v.Field("disabledColor", disabledColor);
    }

    // Its own flag, its object active, and the canvas groups above allowing interaction.
    bool IsInteractable() const;
    // Raises onClick if the button can be clicked now; true when it did.
    bool Click();
    bool isPressed() const { return _pressed; }
    // Pressed look on or off; the event system calls it for presses.
    void SetPressed(bool pressed);
    // Brings the target's tint up to date with the state (also done every late update).
    void RefreshLook();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Whether the canvas groups above let it be clicked. The walk up the tree can only answer
    // differently after the hierarchy or a value the layout reads (a group's interactable) has
    // changed, so its answer is kept until one of those versions moves: every button refreshes its
    // look every frame.
    bool GroupsAllowInteraction() const;

    bool _pressed = false;
    mutable bool _groupsAllow = true;
    mutable std::uint64_t _groupsHierarchy = 0;
    mutable std::uint64_t _groupsInputs = 0;
};

}  // namespace Engine
