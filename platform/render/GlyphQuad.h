#pragma once

namespace Engine {

// One laid-out glyph: its corners in pixels (y up) and where it lies in the font atlas (u, v in
// 0..1, v = 0 at the atlas's first row); (u0, v0) belongs to corner (x0, y0).
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

}  // namespace Engine
