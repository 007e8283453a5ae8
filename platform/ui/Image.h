#pragma once

#include <array>
#include <span>

#include "platform/assets/Resources.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawList.h"

namespace Engine {

enum class ImageType { Simple, Sliced };

template <>
struct EnumInfo<ImageType> {
    static std::span<const EnumValue> Values() {
        static constexpr std::array<EnumValue, 2> values{{{0, "Simple"}, {1, "Sliced"}}};
        return values;
    }
};

// Nine-slice insets of a sprite, in sprite pixels (one sprite pixel is one reference pixel).
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    template <class V>
    void Describe(V& v) {
        v.Field("left", left);
        v.Field("bottom", bottom);
        v.Field("right", right);
        v.Field("top", top);
    }
};

// A coloured or textured rectangle filling its element.
// - Simple: the sprite stretched over the rectangle; fillAmount < 1 shows only the left part of
//   it (rectangle and texture cut alike), for progress bars.
// - Sliced: nine-slice; the border keeps its size (scaled with the canvas) while the centre stretches.
// preserveAspect shrinks the drawn quad to the sprite's aspect ratio, centred, when the sprite's
// size is known (UiEnvironment::SetSpriteSizeProvider); taps still use the whole rectangle.
class Image final : public Graphic {
public:
    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    SpriteBorder border;
    bool preserveAspect = false;
    float fillAmount = 1.0f;

    template <class V>
    void Describe(V& v) {
        v.Field("sprite", sprite);
        v.Field("color", color);
        v.Field("type", type);
        v.Field("border", border);
        v.Field("raycastTarget", raycastTarget);
        v.Field("preserveAspect", preserveAspect);
        v.Field("fillAmount", fillAmount);
    }

    void AppendDrawItems(UiDrawList& list) const override;
};

}  // namespace Engine
