#pragma once

#include <string>

#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace Engine {

struct UiDrawItem;

// A 2D label drawn inside its element's rectangle. Sizes are reference pixels (scaled with the
// canvas). wrap breaks lines at the rectangle's width; bestFit shrinks the font, down to
// minFontSize, until the text fits the rectangle.
class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bestFit = false;
    float minFontSize = 10.0f;
    // A copy of the text drawn under it, offset by shadowDistance (reference pixels, x right, y
    // up), in shadowColor with its alpha times the text's own: it keeps a label readable over a
    // busy or light background. None while shadowColor's alpha is 0.
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vector2 shadowDistance{3.0f, -3.0f};

    // A factor on every label's size (fontSize and minFontSize), for players who want larger text;
    // best-fit labels still shrink to fit their rectangles. Changing it lays the UI out again.
    static void SetSizeScale(float scale);
    static float SizeScale();

    Text() { color = Color::Black(); }

    template <class V>
    void Describe(V& v) {
        v.Field("text", text);
        v.Field("fontSize", fontSize);
        v.Field("color", color);
        v.Field("alignment", alignment);
        v.Field("wrap", wrap);
        v.Field("bestFit", bestFit);
        v.Field("minFontSize", minFontSize);
        v.Field("shadowColor", shadowColor);
        v.Field("shadowDistance", shadowDistance);
        v.Field("raycastTarget", raycastTarget);
    }

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // Size the text takes at fontSize (reference pixels): wrapped at the rectangle's width when
    // wrap is on (as of the latest layout pass), on unbroken lines otherwise.
    Vector2 GetPreferredSize() const;
    // The font size drawn: fontSize, or with bestFit the largest whole size that fits.
    float ResolvedFontSize() const;
    // Whether the text at its drawn size stays within its rectangle (a best-fit label that reached
    // its smallest size may not).
    bool FitsItsRect() const;

    void AppendDrawItems(UiDrawList& list) const override;

private:
    // Appends one copy of the text in colour, at fontSize screen pixels.
    UiDrawItem& AddCopy(UiDrawList& list, const Color& colour, float fontSize) const;

    // bestFit is a search over sizes; it is redone only when its inputs change.
    mutable std::string _fitText;
    mutable float _fitKey[4] = {-1.0f, -1.0f, -1.0f, -1.0f};  // fontSize, minFontSize, width, height
    mutable bool _fitWrap = false;
    mutable float _fitSize = 0.0f;
};

}  // namespace Engine
