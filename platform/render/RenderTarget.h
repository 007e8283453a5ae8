#pragma once

#include <vector>

namespace Engine {

// An offscreen framebuffer (colour and depth) of a chosen size, so a screenshot can have a size
// other than the window's. Needs a current GL context.
class RenderTarget final {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates the buffers; false when the driver refuses the size.
    bool Create(int width, int height);
    void Destroy();
    // Draws go here until BindDefault().
    void Bind() const;
    static void BindDefault();

    int Width() const { return _width; }
    int Height() const { return _height; }
    // RGBA8 pixels of the target, bottom row first.
    bool ReadPixels(std::vector<unsigned char>& rgba) const;

private:
    unsigned int _framebuffer = 0;
    unsigned int _color = 0;
    unsigned int _depth = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace Engine
