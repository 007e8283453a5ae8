#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiBehaviour.h"

namespace Engine {

class World;

// Root of a UI tree. The canvas covers the whole screen; its content is authored in reference
// pixels of a portrait 1080x1920 screen and scaled to the real one by a single factor:
//   scale = exp(lerp(ln(screenW / refW), ln(screenH / refH), matchWidthOrHeight))
// so 0 fits the width, 1 fits the height, and 0.5 (the default) blends the two in log space (a
// screen twice as wide and equally tall scales by sqrt 2). The canvas space has its origin at the
// screen's lower-left corner and measures screen / scale reference pixels.
// With expand set, the scale is the smaller of the width's and the height's, so the whole reference
// rectangle fits on every screen and the spare room lies along the longer side.
// With safeArea set (the default), the screen above is the part of it clear of the screen's insets
// (a notch, rounded corners, system bars): the content keeps out of them. A backdrop that must
// cover the whole screen clears it.
// Canvases draw in ascending sortingOrder (equal orders: the one enabled first draws first), so a
// higher order is on top and takes taps first. A canvas below another canvas is an ordinary element
// of the outer tree.
class Canvas final : public UiBehaviour {
public:
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    bool expand = false;
    bool safeArea = true;
    int sortingOrder = 0;

    template <class V>
    void Describe(V& v) {
        v.Field("referenceResolution", referenceResolution);
        v.Field("matchWidthOrHeight", matchWidthOrHeight);
        v.Field("sortingOrder", sortingOrder);
        v.Field("expand", expand);
        v.Field("safeArea", safeArea);
    }

    // Screen pixels per reference pixel on a screen of the given size.
    float ScaleFactorFor(Vector2 screenSize) const;
    // The factor of the current screen.
    float scaleFactor() const;
    // Where on the current screen the content is laid out, in pixels: the whole screen, or with
    // safeArea the part clear of its insets.
    Rect ScreenRect() const;
    // True when no ancestor carries a canvas.
    bool IsRoot() const;
    std::uint64_t enableSequence() const { return _enableSequence; }

    // Enabled canvases of every world, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();
    // Fills out with the enabled root canvases of world in draw order (first drawn first). Reuses out's
    // storage.
    static void CollectRoots(const World& world, std::vector<Canvas*>& out);

    ~Canvas() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _enableSequence = 0;
};

}  // namespace Engine
