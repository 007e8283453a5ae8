#pragma once

#include <vector>

namespace Engine {

// An offscreen framebuffer (colour and depth) of a chosen size, so a screenshot can have a size
// other than the window's. With samples above 1 it draws multisampled, like the window, and
// resolves into a plain image before it is read. Needs a current GL context.
class RenderTarget final {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates the buffers with up to samples per pixel (fewer when the driver offers fewer,
    // none when it refuses multisampling); false when the driver refuses the size. sampled: the
    // (resolved) image is a texture that can be drawn with (ColorTexture).
    bool Create(int width, int height, int samples = 1, bool sampled = false);
    void Destroy();
    // The context is gone with the buffers: forgets their names without deleting any.
    void Forget();
    // Draws go here until BindDefault().
    void Bind() const;
    static void BindDefault();
    // Resolves the multisampled image and leaves the resolved one bound for reading.
    void Resolve() const;
    // Resolves (or copies) the image into the default framebuffer, which must have its size and
    // one sample per pixel, and leaves that bound.
    void ResolveIntoDefault() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Samples per pixel actually in use (1: not multisampled).
    int Samples() const { return _samples; }
    // The image as a texture, linearly filtered (0 unless created sampled); a multisampled target
    // must be resolved first.
    unsigned int ColorTexture() const { return _texture; }
    // RGBA8 pixels of the target, bottom row first.
    bool ReadPixels(std::vector<unsigned char>& rgba) const;

private:
    bool CreateBuffers(int width, int height, int samples, bool sampled);

    unsigned int _framebuffer = 0;
    unsigned int _color = 0;
    unsigned int _depth = 0;
    // Single-sample image that a multisampled target resolves into (0 when not multisampled).
    unsigned int _resolveFramebuffer = 0;
    unsigned int _resolveColor = 0;
    // The single-sample image as a texture, when created sampled (in place of _color or
    // _resolveColor).
    unsigned int _texture = 0;
    int _width = 0;
    int _height = 0;
    int _samples = 1;
};

}  // namespace Engine
