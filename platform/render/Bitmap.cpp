/*
 * Reads PNG pictures into four-channel pixels, writes such pixels as PNG, and checks pictures
 * without decoding them. Load passes a file's bytes to Decode, which, like CheckHeader, relies on
 * HasUsableHeader to refuse bad input before stb_image allocates any pixels. ReadPngSize takes a
 * shorter path and reads only the first 24 bytes. Failures are reported as false, and the reading
 * functions change their outputs only once everything has succeeded.
 */
#include "platform/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "platform/core/FileBytes.h"

namespace Engine {

namespace {

// Walks the PNG's chunks: each must lie inside the file, and no image data chunk may be empty (the
// decoder copies from an unallocated buffer for one).
bool HasWholeChunks(const unsigned char* bytes, std::size_t size) {
    // Starts after the 8-byte signature. A chunk is length, type, data and checksum, so 12 bytes
    // surround its data: a 13-byte IHDR puts the next chunk at 8 + 12 + 13 = 33.
    std::size_t at = 8;
    while (at + 12 <= size) {
        const std::size_t length = (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
                                   (std::size_t{bytes[at + 2]} << 8) | std::size_t{bytes[at + 3]};
        const unsigned char* type = bytes + at + 4;
        // Subtracting cannot wrap, because the loop condition guarantees at least 12 bytes from
        // here. With size 100 and at 33, a length of 55 fits and 56 is refused.
        if (length > size - at - 12)
            return false;
        if (std::memcmp(type, "IDAT", 4) == 0 && length == 0)
            return false;
        if (std::memcmp(type, "IEND", 4) == 0)
            return true;
        at += 12 + length;
    }
    // The bytes ran out before an IEND chunk, so the picture counts as cut off.
    return false;
}

}  // namespace

bool Bitmap::Load(const std::string& path, Bitmap& out) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    return Decode(bytes.data(), bytes.size(), out);
}

bool Bitmap::HasUsableHeader(const unsigned char* bytes, std::size_t size) {
    // stb_image takes the length as an int, so a larger size must be refused before the casts here
    // and in Decode.
    if (size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    // Pictures in data are PNG: other formats stb_image knows are never decoded.
    static constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < sizeof kPngSignature || std::memcmp(bytes, kPngSignature, sizeof kPngSignature) != 0 ||
        !HasWholeChunks(bytes, size))
        return false;
    int w = 0, h = 0, channels = 0;
    // A picture that declares more than the game ever draws is refused before its pixels are
    // allocated.
    return stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &channels) && w >= 1 && h >= 1 &&
           w <= kMaxSide && h <= kMaxSide;
}

bool Bitmap::CheckHeader(const std::string& path) {
    // The whole file is read because the chunk walk has to reach IEND.
    std::vector<unsigned char> bytes;
    return ReadFileBytes(path, bytes) && HasUsableHeader(bytes.data(), bytes.size());
}

bool Bitmap::ReadPngSize(const std::string& path, int& width, int& height) {
    // Signature (8 bytes), then the IHDR chunk: length, type, width and height big-endian.
    unsigned char header[24] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    const std::size_t got = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    if (got != sizeof header || std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    // Each byte is widened to unsigned before shifting, so a high first byte cannot reach an int's
    // sign bit. Bytes 0, 0, 1, 0 give 256.
    const auto be32 = [&](int at) {
        return (static_cast<std::uint32_t>(header[at]) << 24) |
               (static_cast<std::uint32_t>(header[at + 1]) << 16) |
               (static_cast<std::uint32_t>(header[at + 2]) << 8) | static_cast<std::uint32_t>(header[at + 3]);
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // Compared while still unsigned, so a huge value is refused before the casts to int.
    if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(kMaxSide) ||
        h > static_cast<std::uint32_t>(kMaxSide))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool Bitmap::Decode(const unsigned char* bytes, std::size_t size, Bitmap& out) {
    if (!HasUsableHeader(bytes, size))
        return false;
    const int length = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    // The final 4 requests RGBA whatever the file holds; channels receives the file's own count
    // and is not used.
    unsigned char* data = stbi_load_from_memory(bytes, length, &w, &h, &channels, 4);
    if (!data)
        return false;
    out.width = w;
    out.height = h;
    // The pixels are copied because the decoder's buffer must be released with stbi_image_free.
    out.pixels.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

bool Bitmap::WritePng(const std::string& path, int width, int height, const unsigned char* rgba,
                      bool bottomRowFirst) {
    if (width <= 0 || height <= 0 || !rgba)
        return false;
    const int stride = width * 4;
    if (!bottomRowFirst)
        return stbi_write_png(path.c_str(), width, height, 4, rgba, stride) != 0;
    // Rows are reversed in a copy, leaving the caller's pixels untouched. With height 3, output
    // row 0 comes from input row 2.
    std::vector<unsigned char> flipped(static_cast<std::size_t>(stride) * height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(flipped.data() + static_cast<std::size_t>(y) * stride,
                    rgba + static_cast<std::size_t>(height - 1 - y) * stride,
                    static_cast<std::size_t>(stride));
    }
    return stbi_write_png(path.c_str(), width, height, 4, flipped.data(), stride) != 0;
}

}  // namespace Engine
