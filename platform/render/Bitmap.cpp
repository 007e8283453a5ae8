#include "platform/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace Engine {

bool Bitmap::Load(const std::string& path, Bitmap& out) {
    int w = 0, h = 0, channels = 0;
    // The header is read first: a picture that declares more than the game ever draws is refused
    // before its pixels are allocated.
    if (!stbi_info(path.c_str(), &w, &h, &channels) || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        return false;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data)
        return false;
    out.width = w;
    out.height = h;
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
    std::vector<unsigned char> flipped(static_cast<std::size_t>(stride) * height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(flipped.data() + static_cast<std::size_t>(y) * stride,
                    rgba + static_cast<std::size_t>(height - 1 - y) * stride,
                    static_cast<std::size_t>(stride));
    }
    return stbi_write_png(path.c_str(), width, height, 4, flipped.data(), stride) != 0;
}

}  // namespace Engine
