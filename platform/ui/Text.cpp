/*
 * Measures a label, settles its font size and emits it as draw items, the shadow ahead of the
 * text. One global factor scales font sizes before measuring; the element's screen scale is
 * applied only when drawing. Measuring and drawing read node().localRect, so their results are as
 * current as the latest layout.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/LayoutVersion.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiEnvironment.h"
#include "platform/ui/UiGeometry.h"

namespace Engine {

namespace {
float g_sizeScale = 1.0f;
}  // namespace

void Text::SetSizeScale(float scale) {
    // Written as a negated comparison so that NaN is refused along with zero and negative factors.
    if (!(scale > 0.0f) || scale == g_sizeScale)
        return;
    g_sizeScale = scale;
    LayoutVersion::Bump();
}

float Text::SizeScale() {
    return g_sizeScale;
}

Vector2 Text::GetPreferredSize() const {
    const float wrapWidth = wrap ? node().localRect.width : 0.0f;
    return UiEnvironment::textMeasurer().Measure(text, fontSize * g_sizeScale, wrapWidth);
}

float Text::ResolvedFontSize() const {
    const float top = fontSize * g_sizeScale;
    const float bottom = minFontSize * g_sizeScale;
    if (!bestFit)
        return top;
    const Rect& r = node().localRect;
    // Holds the sizes after the global factor, so SetSizeScale also makes a stored result stale.
    const float key[4] = {top, bottom, r.width, r.height};
    if (std::equal(key, key + 4, _fitKey) && _fitWrap == wrap && _fitText == text)
        return _fitSize;
    const ITextMeasurer& measurer = UiEnvironment::textMeasurer();
    auto fits = [&](float size) {
        const Vector2 s = measurer.Measure(text, size, wrap ? r.width : 0.0f);
        return s.x <= r.width + 1e-3f && s.y <= r.height + 1e-3f;
    };
    // Largest whole size in [bottom, top] that fits; bottom when none does.
    int lo = static_cast<int>(std::ceil(bottom));
    // Binary search, which relies on smaller sizes fitting whenever a larger one does. With bounds
    // 10 and 40 and 23 the largest fit, it tries 25, 17, 21, 23, 24 and keeps 23.
    int hi = static_cast<int>(std::floor(top));
    // When minFontSize exceeds fontSize the range is empty, and the smaller of the two is used.
    float best = std::min(bottom, top);
    // Tried first because top may be fractional: 40.5 is kept if it fits, while the search could
    // reach 40 at most.
    if (fits(top)) {
        best = top;
    } else {
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (fits(static_cast<float>(mid))) {
                best = static_cast<float>(mid);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    std::copy(key, key + 4, _fitKey);
    _fitWrap = wrap;
    _fitText = text;
    _fitSize = best;
    return best;
}

bool Text::FitsItsRect() const {
    const Rect& r = node().localRect;
    const Vector2 s = UiEnvironment::textMeasurer().Measure(text, ResolvedFontSize(), wrap ? r.width : 0.0f);
    // A pixel of slack for rounding in the measure.
    return s.x <= r.width + 1.0f && s.y <= r.height + 1.0f;
}

void Text::AppendDrawItems(UiDrawList& list) const {
    const Color c = FinalColor();
    if (c.a <= 0.0f || text.empty())
        return;
    const Vector2 scale = node().toScreen.AxisScale();
    const float size = ResolvedFontSize() * scale.y;
    if (shadowColor.a > 0.0f) {
        Color shade = shadowColor;
        // Fades the shadow with its text: alpha 0.5 on both gives 0.25.
        shade.a *= c.a;
        // The shadow is moved through this reference before the second AddCopy adds to the list
        // again.
        UiDrawItem& shadow = AddCopy(list, shade, size);
        // Offset before the element's turn, which the renderer applies about the same pivot, so
        // the shadow turns with its text.
        shadow.rect.x += shadowDistance.x * scale.x;
        shadow.rect.y += shadowDistance.y * scale.y;
    }
    AddCopy(list, c, size);
}

UiDrawItem& Text::AddCopy(UiDrawList& list, const Color& colour, float size) const {
    UiDrawItem& item = list.Add();
    item.kind = UiDrawKind::Text;
    PlaceDrawItem(item, node(), node().localRect);
    item.color = colour;
    // Image fields get neutral values, so the item does not depend on what it held before.
    item.sprite.clear();
    item.border = {};
    item.borderPixels = {};
    item.uv = {0.0f, 0.0f, 1.0f, 1.0f};
    item.text.assign(text);
    item.fontSize = size;
    item.alignment = alignment;
    item.wrap = wrap;
    return item;
}

}  // namespace Engine
