#pragma once

#include "platform/math/Color.h"
#include "platform/tween/ColorTarget.h"
#include "platform/tween/FadeTarget.h"
#include "platform/ui/UiBehaviour.h"

namespace Engine {

class UiDrawList;

// Something the UI draws (an image, a text): it has a colour, can be a tap target, and adds its
// items to the frame's draw list.
class Graphic : public UiBehaviour, public IFadeTarget, public IColorTarget {
public:
    Color color = Color::White();
    // Taps that land on it stop here (and go to the button or handler on it or above it).
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }
    float GetAlpha() const override { return color.a; }
    void SetAlpha(float value) override { color.a = value; }

    // A multiplier on top of color that a button sets for its pressed and disabled looks, so tints
    // never overwrite the colour that data or a tween gave.
    Color tint() const { return _tint; }
    void SetTint(Color value) { _tint = value; }

    // The colour drawn: colour times tint times the canvas-group alpha of the latest layout pass.
    Color FinalColor() const;
    // Appends this graphic's items, using the node just computed by the layout pass.
    virtual void AppendDrawItems(UiDrawList& list) const = 0;

private:
    Color _tint = Color::White();
};

}  // namespace Engine
