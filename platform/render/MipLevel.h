#pragma once

#include <vector>

namespace Engine {

// The next smaller level of an RGBA8 picture's mipmap chain, made on the CPU: each pixel is the
// mean of the 2x2 pixels above it (an odd last row or column is averaged with itself). Far faster
// than the software driver's own mipmap generation, which made loading the pictures take half a
// second.
class MipLevel final {
public:
    // dst becomes the level below src (width x height, rows in order); its size is
    // max(1, width / 2) x max(1, height / 2).
    static void Halve(const unsigned char* src, int width, int height, std::vector<unsigned char>& dst);
};

}  // namespace Engine
