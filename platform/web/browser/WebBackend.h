#pragma once

#include <string>
#include <vector>

#include "platform/graphics/FrameBackend.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderFrame.h"
#include "platform/web/PointerTracker.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;

namespace Engine {

class RenderSettings;

// The game in a browser page: a WebGL2 context (antialiased) on the page's canvas, drawn at the
// device's pixel ratio; one finger (or the mouse) as the pointer, taken from the page's own
// touch events, which GLFW would double; keys; and the back gesture as the back key.
class WebBackend final : public IFrameBackend {
public:
    struct Settings {
        std::string dataDir;
        // Samples per pixel; negative: 4.
        int samples = -1;
        // The 3D world's share of the canvas each way; negative: render's choice for the page's
        // pixel ratio (full resolution when there is none).
        float worldScale = -1.0f;
        const RenderSettings* render = nullptr;
    };

    // Makes the context and the renderer; false with a reason when the browser has no WebGL2.
    bool Open(const Settings& settings, std::string& error);

    bool BeginFrame(float& unscaledDeltaTime) override;
    void Render(World& world) override;
    void EndFrame() override {}
    // A page has nowhere to write an image; the browser's own screenshot serves.
    bool WriteScreenshot(const char*) override { return false; }
    bool HasPointer() const override { return true; }
    // Between the browser taking the context away and giving it back: nothing is drawn.
    bool ContextLost() const { return _contextLost; }

private:
    static int OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static int OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static int OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static int OnKeyUp(int type, const EmscriptenKeyboardEvent* e, void* self);
    // A lost context is given back only if the page asks for it; on restore every GL resource of
    // the renderer is made again.
    static int OnContextLost(int type, const void* reserved, void* self);
    static int OnContextRestored(int type, const void* reserved, void* self);
    // Keeps the canvas's pixels matched to its size on the page times the pixel ratio.
    void FitCanvas();
    // A position on the canvas in page units to framebuffer pixels, origin bottom-left.
    Vector2 ToFramebuffer(double x, double y) const;

    // Samples per pixel unless the settings name a count.
    static constexpr int kSamples = 4;
    // Longest frame the game is told about, seconds, as on the desktop.
    static constexpr float kMaxFrameSeconds = 0.1f;

    GlRenderer _renderer;
    RenderFrame _frame;
    PointerTracker _pointer;
    std::vector<int> _keys;  // pressed since the last frame
    std::string _text;       // typed since the last frame
    int _width = 1;          // canvas pixels
    int _height = 1;
    double _cssWidth = 1.0;  // canvas size on the page
    double _cssHeight = 1.0;
    double _lastMs = 0.0;
    int _hiddenCount = 0;
    bool _first = true;
    bool _shownFirstFrame = false;
    bool _contextLost = false;
    int _context = 0;  // the page's WebGL context handle
};

}  // namespace Engine
