#pragma once

#include <string>
#include <vector>

namespace Engine {

// An RGBA8 picture on the CPU, first row at the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // width * height * 4 bytes

    // Reads a PNG (or any format stb_image knows); false when the file is missing or unreadable.
    static bool Load(const std::string& path, Image& out);
    // Writes rgba (width * height * 4 bytes) as PNG. bottomRowFirst: rows come as GL reads them
    // back, so they are flipped on the way out.
    static bool WritePng(const std::string& path, int width, int height, const unsigned char* rgba,
                         bool bottomRowFirst);
};

}  // namespace Engine
