#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace Engine {

// Nine-slice insets: left, bottom, right, top.
struct UiInsets {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    constexpr bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
    constexpr bool operator==(const UiInsets&) const = default;
};

enum class UiDrawKind { Quad, Text };

// One thing to draw. Geometry is in screen pixels, origin bottom-left. `rect` is the element's
// rectangle with every scale applied but before its rotation: the renderer turns the rectangle by
// `rotation` degrees counter-clockwise about `pivot` (a screen point). Colours carry the final
// alpha (canvas groups and tints applied).
struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Quad;
    Rect rect;
    Vector2 pivot;
    float rotation = 0.0f;
    Color color;

    // Quad: the PNG path relative to the data folder, or empty for a flat colour.
    std::string sprite;
    // Quad: nine-slice borders in sprite pixels (texture space, for the UVs) and the same borders in
    // screen pixels (how wide the unstretched edges are drawn); both zero for a plain quad.
    UiInsets border;
    UiInsets borderPixels;
    // Quad: the part of the sprite shown, in 0..1 texture coordinates with v up (a fill cuts it).
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};

    // Text: UTF-8 string, size in screen pixels, placement inside rect, wrapping at rect width.
    std::string text;
    float fontSize = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = false;
};

// The UI of one frame in draw order (first drawn first, so later items cover earlier ones).
// Storage is kept between frames: Clear() only rewinds, and the strings of reused items keep their
// capacity, so a steady UI builds its list without allocating.
class UiDrawList final {
public:
    void Clear() { _count = 0; }
    // Appends an item (fields left from an earlier frame; the caller sets every field it uses).
    UiDrawItem& Add() {
        if (_count == _items.size())
            _items.emplace_back();
        return _items[_count++];
    }
    std::span<const UiDrawItem> items() const { return {_items.data(), _count}; }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    const UiDrawItem& operator[](std::size_t i) const { return _items[i]; }

private:
    std::vector<UiDrawItem> _items;
    std::size_t _count = 0;
};

}  // namespace Engine
