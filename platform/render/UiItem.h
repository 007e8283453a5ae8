#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/ScreenRect.h"
#include "platform/render/TextAlign.h"

namespace Engine {

// One element of the 2D layer, drawn over the 3D scene in submission order.
struct UiItem {
    enum class Kind { Image, NineSlice, Text };

    Kind kind = Kind::Image;
    ScreenRect rect;
    Color color = Color::White();
    // Multiplies the colour's alpha (a canvas group's fade).
    float opacity = 1.0f;
    // Turn about the pivot, degrees counter-clockwise.
    float rotation = 0.0f;
    // Pivot as a fraction of the rect (0.5, 0.5 is its centre).
    Vector2 pivot{0.5f, 0.5f};
    // Only pixels inside clip are drawn when clipped is set.
    bool clipped = false;
    ScreenRect clip;

    // Image and NineSlice: PNG path relative to the data folder; empty for a plain colour. The
    // characters must stay alive until the frame is rendered.
    std::string_view texture;
    // Part of the texture shown (0..1, v = 0 at the picture's bottom row).
    Vector2 uvMin{0.0f, 0.0f};
    Vector2 uvMax{1.0f, 1.0f};
    // NineSlice: border widths in texture pixels (left, bottom, right, top) that keep their size
    // while the middle stretches; borderScale converts texture pixels to screen pixels.
    float borderLeft = 0.0f, borderBottom = 0.0f, borderRight = 0.0f, borderTop = 0.0f;
    float borderScale = 1.0f;

    // Text: laid out in rect; the characters live in RenderFrame::textPool.
    std::uint32_t textOffset = 0;
    std::uint32_t textLength = 0;
    float fontSize = 32.0f;
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool wrap = true;
};

}  // namespace Engine
