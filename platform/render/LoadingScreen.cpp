/*
 * Paints the progress screen with scissored clears alone. Draw covers the whole area, then lays
 * the tiles and the bar over it at places worked out from the framebuffer size. The tiles are
 * positioned from the bar's rectangle, so they move with it. Coordinates are GL's, with y growing
 * upwards.
 */
#include "platform/render/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/render/GlHeaders.h"

namespace Engine {
namespace {

// The caller must have the scissor test on, or the clear covers everything. Empty sizes return
// early because glScissor rejects a negative one and would leave the previous rectangle in force.
void Fill(int x, int y, int width, int height, const Color& color) {
    if (width <= 0 || height <= 0)
        return;
    glScissor(x, y, width, height);
    glClearColor(color.r, color.g, color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

ScreenRect LoadingScreen::Bar(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float barHeight = std::max(6.0f, std::round(h * 0.012f));
    return {std::round(w * 0.2f), std::round(h * 0.42f), std::round(w * 0.6f), barHeight};
}

ScreenRect LoadingScreen::Tile(int width, int height, int i) {
    const ScreenRect bar = Bar(width, height);
    const float size = std::round(static_cast<float>(width) * 0.1f);
    const float gap = std::round(size * 0.3f);
    // At width 1000 a tile is 100 wide and a gap 30, so left is 320 and the tiles start at 320,
    // 450 and 580.
    const float left = std::round((static_cast<float>(width) - 3.0f * size - 2.0f * gap) * 0.5f);
    return {left + static_cast<float>(i) * (size + gap), bar.y + bar.height + std::round(size * 0.8f), size,
            size};
}

void LoadingScreen::Draw(int width, int height, float progress) {
    if (width <= 0 || height <= 0)
        return;
    glViewport(0, 0, width, height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    Fill(0, 0, width, height, kBackground);
    for (int i = 0; i < 3; ++i) {
        const ScreenRect tile = Tile(width, height, i);
        const int inset = std::max(1, static_cast<int>(tile.width * 0.1f));
        const int x = static_cast<int>(tile.x);
        const int y = static_cast<int>(tile.y);
        const int size = static_cast<int>(tile.width);
        Fill(x, y, size, size, kTileEdge);
        Fill(x + inset, y + inset, size - 2 * inset, size - 2 * inset, kTileFace);
    }
    const ScreenRect bar = Bar(width, height);
    const int x = static_cast<int>(bar.x);
    const int y = static_cast<int>(bar.y);
    const int length = static_cast<int>(bar.width);
    const float done = progress > 0.0f ? std::min(progress, 1.0f) : 0.0f;  // NaN draws none
    // With a 600-pixel bar, progress 0.25 fills 150 pixels and leaves 450 to the track.
    const int filled = static_cast<int>(std::round(bar.width * done));
    const int thickness = static_cast<int>(bar.height);
    Fill(x, y, filled, thickness, kFill);
    Fill(x + filled, y, length - filled, thickness, kTrack);
    // Left on, the test would clip later drawing to the last rectangle.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
