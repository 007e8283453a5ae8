/*
 * Shrinks an RGBA8 picture to half its size with a 2x2 box filter, channel by channel, in integer
 * arithmetic.
 */
#include "platform/render/MipLevel.h"

#include <algorithm>
#include <cstddef>

namespace Engine {

void MipLevel::Halve(const unsigned char* src, int width, int height, std::vector<unsigned char>& dst) {
    const int w = std::max(1, width / 2);
    const int h = std::max(1, height / 2);
    dst.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // The clamps matter only when a side is 1 pixel: at height 1, y0 and y1 are both 0, so the
        // single row counts twice.
        const int y0 = std::min(2 * y, height - 1);
        const int y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, width - 1);
            const int x1 = std::min(2 * x + 1, width - 1);
            const auto at = [&](int px, int py, int c) {
                return static_cast<int>(src[(static_cast<std::size_t>(py) * width + px) * 4 + c]);
            };
            for (int c = 0; c < 4; ++c) {
                const int sum = at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c);
                // Adding 2 rounds to nearest: a sum of 7 gives 2, not 1.
                dst[(static_cast<std::size_t>(y) * w + x) * 4 + c] =
                    static_cast<unsigned char>((sum + 2) / 4);
            }
        }
    }
}

}  // namespace Engine
