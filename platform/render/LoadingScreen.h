#pragma once

#include "platform/math/Color.h"
#include "platform/render/ScreenRect.h"

namespace Engine {

// What the window shows while the driver builds the code of every shader on a first start (seconds
// on a software rasteriser): a plain background and a progress bar. It is drawn by clearing
// rectangles, so it needs no shader of its own and shows before any is ready.
class LoadingScreen final {
public:
    static constexpr Color kBackground{0.10f, 0.11f, 0.16f, 1.0f};
    static constexpr Color kTrack{0.22f, 0.24f, 0.32f, 1.0f};
    static constexpr Color kFill{0.98f, 0.58f, 0.15f, 1.0f};
    // Three equal tiles above the bar, the game's match in a row: an edge and a face.
    static constexpr Color kTileEdge{0.66f, 0.10f, 0.17f, 1.0f};
    static constexpr Color kTileFace{0.88f, 0.16f, 0.24f, 1.0f};

    // The bar's whole length on a screen of width x height pixels: centred, 60% of the width, a
    // little below the middle.
    static ScreenRect Bar(int width, int height);
    // The i-th (0..2) tile, left to right.
    static ScreenRect Tile(int width, int height, int i);
    // Draws the screen into the bound framebuffer, the bar filled to progress (0..1) from the left.
    static void Draw(int width, int height, float progress);
};

}  // namespace Engine
