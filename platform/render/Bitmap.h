#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

// An RGBA8 picture on the CPU, first row at the top. (Not "Image": that is the UI component, and two
// classes of one name break the one-definition rule: the linker keeps only one destructor.)
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // width * height * 4 bytes

    // The longest side, in pixels, of a picture the game loads (a 4096 square is 64 MB decoded).
    static constexpr int kMaxSide = 4096;
    // Reads a PNG (or any format stb_image knows); false when the file is missing or unreadable.
    static bool Load(const std::string& path, Bitmap& out);
    // Decodes a PNG (or another format stb_image reads) held in memory; false when it does not decode
    // or is larger than kMaxSide.
    static bool Decode(const unsigned char* bytes, std::size_t size, Bitmap& out);
    // What Decode checks before decoding the pixels (a PNG signature, whole chunks, a size of at most
    // kMaxSide), read from the file at path: a cheap check for start-up, where the pictures are
    // decoded later by the renderer that draws them, or never (headless).
    static bool CheckHeader(const std::string& path);
    // The size a PNG file's header gives, without decoding it; false when there is no PNG header.
    static bool ReadPngSize(const std::string& path, int& width, int& height);
    static bool HasUsableHeader(const unsigned char* bytes, std::size_t size);
    // Writes rgba (width * height * 4 bytes) as PNG. bottomRowFirst: rows come as GL reads them
    // back, so they are flipped on the way out.
    static bool WritePng(const std::string& path, int width, int height, const unsigned char* rgba,
                         bool bottomRowFirst);
};

}  // namespace Engine
