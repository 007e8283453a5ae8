/*
 * Builds an offscreen framebuffer, draws into it and gets its image out as a texture, as bytes or
 * on the default framebuffer. Create tries multisampling first and falls back to one sample; a
 * multisampled target gets a second, single-sample framebuffer that Resolve blits into, since
 * multisampled pixels can't be read directly. Creation leaves the default framebuffer bound, so
 * Bind must come before drawing, and Resolve must follow the drawing before the texture is used. A
 * name of 0 means the object does not exist.
 */
#include "platform/render/RenderTarget.h"

#include <algorithm>

#include "platform/render/GlHeaders.h"

namespace Engine {

RenderTarget::~RenderTarget() {
    Destroy();
}

bool RenderTarget::Create(int width, int height, int samples, bool sampled) {
    // Runs before the size check, so a call with an empty size still drops the old buffers and
    // leaves the target empty.
    Destroy();
    if (width <= 0 || height <= 0)
        return false;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 where the driver offers 4 gives 4, and 0 gives 1. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp requires.
    samples = std::clamp(samples, 1, std::max(1, static_cast<int>(maxSamples)));
    if (samples > 1 && CreateBuffers(width, height, samples, sampled))
        return true;
    // Multisampling refused at this size: draw plain rather than not at all.
    return CreateBuffers(width, height, 1, sampled);
}

namespace {

// A texture of the size to draw into and then sample, attached as the bound framebuffer's colour.
unsigned int AttachColorTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with only level 0 present the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return texture;
}

}  // namespace

bool RenderTarget::CreateBuffers(int width, int height, int samples, bool sampled) {
    Destroy();
    // Empties the queue of earlier GL errors, so the check at the end sees only those raised by
    // this creation.
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (sampled && samples <= 1) {
        _texture = AttachColorTexture(width, height);
    } else {
        glGenRenderbuffers(1, &_color);
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        // 0 samples asks for plain storage; passing 1 would let the driver pick a multisampled
        // format.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    }
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    // Depth takes the same sample count as colour, since a framebuffer with differing counts is
    // incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, width,
                                     height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && samples > 1) {
        glGenFramebuffers(1, &_resolveFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
        if (sampled) {
            _texture = AttachColorTexture(width, height);
        } else {
            glGenRenderbuffers(1, &_resolveColor);
            glBindRenderbuffer(GL_RENDERBUFFER, _resolveColor);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveColor);
        }
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Running out of memory shows up as a GL error, so the completeness status alone is not
    // enough. Destroy then removes whatever was made, ready for the next attempt.
    if (!complete || glGetError() != GL_NO_ERROR) {
        Destroy();
        return false;
    }
    _width = width;
    _height = height;
    _samples = samples;
    return true;
}

void RenderTarget::Destroy() {
    if (_framebuffer)
        glDeleteFramebuffers(1, &_framebuffer);
    if (_color)
        glDeleteRenderbuffers(1, &_color);
    if (_depth)
        glDeleteRenderbuffers(1, &_depth);
    if (_resolveFramebuffer)
        glDeleteFramebuffers(1, &_resolveFramebuffer);
    if (_resolveColor)
        glDeleteRenderbuffers(1, &_resolveColor);
    if (_texture)
        glDeleteTextures(1, &_texture);
    // Zeroed names make a second call harmless: Create, CreateBuffers and the destructor all call
    // this.
    _framebuffer = _color = _depth = _resolveFramebuffer = _resolveColor = _texture = 0;
    _width = _height = 0;
    _samples = 1;
}

void RenderTarget::Forget() {
    _framebuffer = _color = _depth = _resolveFramebuffer = _resolveColor = _texture = 0;
    _width = _height = 0;
    _samples = 1;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void RenderTarget::BindDefault() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Resolve() const {
    // A plain target already holds its final image, so it is bound as it is.
    if (!_resolveFramebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
    // Source and destination rectangles match because a multisampled blit can't scale. Only colour
    // is copied; the depth stays behind.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
}

void RenderTarget::ResolveIntoDefault() const {
    // Reads the drawn framebuffer itself, so samples resolve in this single blit and the target's
    // own resolve image is not updated.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool RenderTarget::ReadPixels(std::vector<unsigned char>& rgba) const {
    if (!_framebuffer)
        return false;
    // Leaves the image's framebuffer bound, so callers must bind their own target again before
    // drawing.
    Resolve();
    // Widened before multiplying so that large sizes don't overflow int; 640 x 480 takes 1,228,800
    // bytes.
    rgba.resize(static_cast<std::size_t>(_width) * _height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return glGetError() == GL_NO_ERROR;
}

}  // namespace Engine
