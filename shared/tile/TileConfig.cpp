#include "shared/tile/TileConfig.h"

#include <cmath>

namespace Scripts::Tile {

void TileConfig::OnLoaded(const ErrorSink& error) {
    if (outline.empty())
        return;
    if (outline.size() < 3) {
        error("outline", "needs at least 3 points (or none, for a square tile)");
        return;
    }
    // Every point inside the face, and the points going once round the centre: each a little further
    // round than the one before, the last back to where the first began.
    float turned = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Engine::Vector2 p = outline[i];
        const Engine::Vector2 q = outline[(i + 1) % outline.size()];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > 0.5f || std::abs(p.y) > 0.5f) {
            error("outline", "point " + std::to_string(i) + " lies outside the face (-0.5 to 0.5)");
            return;
        }
        if (p.x * p.x + p.y * p.y < 1e-6f) {
            error("outline", "point " + std::to_string(i) + " lies on the centre");
            return;
        }
        const float step = std::atan2(p.x * q.y - p.y * q.x, p.x * q.x + p.y * q.y);
        if (step <= 0.0f) {
            error("outline", "point " + std::to_string((i + 1) % outline.size()) +
                                 " does not go on counter-clockwise round the centre");
            return;
        }
        turned += step;
    }
    if (std::abs(turned - 6.2831853f) > 0.01f)
        error("outline", "goes round the centre more than once");
}

}  // namespace Scripts::Tile
