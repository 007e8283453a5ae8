/*
 * Turns an image into one quad in the draw list. The local rectangle is first shrunk to the
 * sprite's aspect ratio, then cut by the fill amount, and only then passed to PlaceDrawItem; the
 * nine-slice borders come last because they are limited by the placed quad. A fully transparent or
 * empty-filled image adds nothing.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/UiEnvironment.h"
#include "platform/ui/UiGeometry.h"

namespace Engine {

void Image::AppendDrawItems(UiDrawList& list) const {
    const Color c = FinalColor();
    if (c.a <= 0.0f)
        return;
    Rect local = node().localRect;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    if (preserveAspect && !sprite.empty()) {
        if (const ISpriteSizeProvider* sizes = UiEnvironment::spriteSizes()) {
            const Vector2 s = sizes->SpriteSize(sprite.path);
            if (s.x > 0.0f && s.y > 0.0f && local.width > 0.0f && local.height > 0.0f) {
                // The smaller ratio makes both sides fit: a 100 x 100 sprite in a 200 x 100
                // rectangle gives min(2, 1) = 1, so it is drawn 100 x 100 with 50 left free on
                // either side.
                const float fit = std::min(local.width / s.x, local.height / s.y);
                const Vector2 drawn{s.x * fit, s.y * fit};
                local = {local.x + (local.width - drawn.x) * 0.5f, local.y + (local.height - drawn.y) * 0.5f,
                         drawn.x, drawn.y};
            }
        }
    }
    // Sliced images ignore fillAmount. The cut follows the aspect fit, so it takes a share of the
    // visible picture and not of the element.
    if (type == ImageType::Simple && fillAmount < 1.0f) {
        const float fill = std::max(fillAmount, 0.0f);
        if (fill <= 0.0f)
            return;
        local.width *= fill;
        // Cutting the texture by the same share keeps the picture unstretched: 0.25 shows its left
        // quarter in a quarter of the width.
        uv.width = fill;
    }
    UiDrawItem& item = list.Add();
    item.kind = UiDrawKind::Quad;
    PlaceDrawItem(item, node(), local);
    item.color = c;
    item.sprite.assign(sprite.path);
    item.uv = uv;
    item.text.clear();
    item.fontSize = 0.0f;
    if (type == ImageType::Sliced) {
        // Kept in sprite pixels for the texture side, while borderPixels below holds the same
        // insets scaled for the drawn quad.
        item.border = {border.left, border.bottom, border.right, border.top};
        const Vector2 scale = node().toScreen.AxisScale();
        UiInsets px{border.left * scale.x, border.bottom * scale.y, border.right * scale.x,
                    border.top * scale.y};
        // Borders wider than the quad shrink together, so the corners meet instead of overlapping.
        const float w = item.rect.width, h = item.rect.height;
        // Borders 20 and 40 on a quad 30 wide give k = 0.5, so they become 10 and 20 and keep
        // their proportion. The second test avoids dividing by zero.
        if (px.left + px.right > w && px.left + px.right > 0.0f) {
            const float k = w / (px.left + px.right);
            px.left *= k;
            px.right *= k;
        }
        if (px.bottom + px.top > h && px.bottom + px.top > 0.0f) {
            const float k = h / (px.bottom + px.top);
            px.bottom *= k;
            px.top *= k;
        }
        item.borderPixels = px;
    } else {
        item.border = {};
        item.borderPixels = {};
    }
}

}  // namespace Engine
