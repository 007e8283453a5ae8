#include "platform/web/browser/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/app/Interruptions.h"
#include "platform/core/Log.h"
#include "platform/graphics/SceneRenderer.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTarget.h"
#include "platform/web/browser/BrowserPage.h"

namespace Engine {
namespace {

constexpr const char* kCanvas = "#canvas";

// clang-format off
// A restored context comes back without the extensions the first one had switched on.
EM_JS(void, tiletube_gl_restore_extensions, (), {
    if (GL.currentContext) GL.initExtensions(GL.currentContext);
});

// Safe-area insets in page units (top, right, bottom, left), as the page last read them.
EM_JS(double, tiletube_safe_inset, (int side), {
    const insets = Module.tiletubeInsets;
    return insets && insets[side] > 0 ? insets[side] : 0;
});
// clang-format on

// A DOM key code to the game's KeyCode numbering; None for keys the game has no code for.
int ToKeyCode(unsigned long code) {
    if (code >= 65 && code <= 90)  // letters: the game's are lower-case ASCII
        return KeyCode::A + static_cast<int>(code - 65);
    // DOM codes for the digit row are the ASCII digits themselves, so 48 stays '0'.
    if (code >= 48 && code <= 57)
        return static_cast<int>(code);
    // F1 to F15 are consecutive: 116 is four past 112 and gives F1 + 4, which is F5.
    if (code >= 112 && code <= 126)
        return KeyCode::F1 + static_cast<int>(code - 112);
    switch (code) {
        case 8:
            return KeyCode::Backspace;
        case 9:
            return KeyCode::Tab;
        case 13:
            return KeyCode::Return;
        case 27:
            return KeyCode::Escape;
        case 32:
            return KeyCode::Space;
        case 37:
            return KeyCode::LeftArrow;
        case 38:
            return KeyCode::UpArrow;
        case 39:
            return KeyCode::RightArrow;
        case 40:
            return KeyCode::DownArrow;
        default:
            return KeyCode::None;
    }
}

}  // namespace

bool WebBackend::Open(const Settings& settings, std::string& error) {
    // Dense phone screens draw the world at fewer pixels than the canvas has (RenderSettings).
    const float ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
    const float worldScale = settings.worldScale >= 0.0f ? settings.worldScale
                             : settings.render           ? settings.render->WorldScaleFor(ratio, false)
                                                         : 1.0f;
    const int samples = settings.samples >= 0 ? settings.samples : kSamples;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // A world drawn apart is multisampled in its own image; the canvas then holds only that image
    // and the 2D layer, whose edges are the pixels' own.
    attributes.antialias = samples > 1 && worldScale >= 1.0f ? EM_TRUE : EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.alpha = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        error = "this browser has no WebGL2";
        BrowserPage::ShowFailure(BrowserPage::Failure::WebGl, error);
        return false;
    }
    emscripten_webgl_make_context_current(context);
    _context = context;
    if (!_renderer.Initialize()) {
        error = "the renderer could not start on " + _renderer.DriverDescription();
        return false;
    }
    _renderer.SetDataDirectory(settings.dataDir);
    _renderer.SetWorldScale(worldScale, samples);
    if (_renderer.WorldScale() < 1.0f) {
        char text[128];
        std::snprintf(text, sizeof text,
                      "Page: the world drawn at %.2f of the canvas's width and height, %d %s",
                      static_cast<double>(_renderer.WorldScale()), std::max(1, samples),
                      samples > 1 ? "samples per pixel" : "sample per pixel");
        Log::Info(text);
    }

    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKeyUp);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, OnContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, OnContextRestored);
    _keys.reserve(16);
    _hiddenCount = BrowserPage::HiddenCount();
    FitCanvas();
    return true;
}

void WebBackend::FitCanvas() {
    emscripten_get_element_css_size(kCanvas, &_cssWidth, &_cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    // A canvas 333 units wide at ratio 1.5 gives 499.5, rounded to 500 pixels. The lower bound of
    // 1 keeps the size usable when the canvas has no extent on the page.
    const int width = std::max(1, static_cast<int>(std::lround(_cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(_cssHeight * ratio)));
    // Setting a canvas's size clears its drawing, even when the numbers are the same, so it is
    // done only on a real change.
    if (width != _width || height != _height) {
        emscripten_set_canvas_element_size(kCanvas, width, height);
        _width = width;
        _height = height;
    }
}

// On a 400 x 300 canvas with 800 x 600 pixels, (100, 50) becomes (200, 500): both axes double,
// then y is measured from the bottom. A page size of zero falls back to a scale of 1 instead of
// dividing by it.
Vector2 WebBackend::ToFramebuffer(double x, double y) const {
    const double sx = _cssWidth > 0 ? _width / _cssWidth : 1.0;
    const double sy = _cssHeight > 0 ? _height / _cssHeight : 1.0;
    return Vector2(static_cast<float>(x * sx), static_cast<float>(_height - y * sy));
}

int WebBackend::OnContextLost(int, const void*, void* data) {
    auto* self = static_cast<WebBackend*>(data);
    self->_contextLost = true;
    self->_renderer.ContextLost();
    Log::Info("WebGL context lost");
    return EM_TRUE;  // the browser may give it back only when the page says it wants it
}

int WebBackend::OnContextRestored(int, const void*, void* data) {
    auto* self = static_cast<WebBackend*>(data);
    emscripten_webgl_make_context_current(self->_context);
    tiletube_gl_restore_extensions();
    if (!self->_renderer.Initialize()) {
        Log::Error("The renderer could not start again on the restored WebGL context");
        BrowserPage::ShowFailure(BrowserPage::Failure::Stopped,
                                 "the restored WebGL context refused the shaders");
        return EM_TRUE;
    }
    self->_contextLost = false;
    Log::Info("WebGL context restored");
    return EM_TRUE;
}

int WebBackend::OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto* self = static_cast<WebBackend*>(data);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged)
            continue;
        const Vector2 at =
            self->ToFramebuffer(static_cast<double>(t.targetX), static_cast<double>(t.targetY));
        const int id = static_cast<int>(t.identifier);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                Input::SetLastDevice(InputDevice::Touch);
                self->_pointer.Down(id, at);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                self->_pointer.Move(id, at);
                break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
                self->_pointer.Up(id, at);
                break;
            default:
                self->_pointer.Cancel(id);
                break;
        }
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

int WebBackend::OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto* self = static_cast<WebBackend*>(data);
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE)
        return EM_FALSE;
    const Vector2 at = self->ToFramebuffer(static_cast<double>(e->targetX), static_cast<double>(e->targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        Input::SetLastDevice(InputDevice::Mouse);
        self->_pointer.Down(PointerTracker::kMouseId, at);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP)
        self->_pointer.Up(PointerTracker::kMouseId, at);
    else
        self->_pointer.Move(PointerTracker::kMouseId, at);
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

int WebBackend::OnKeyUp(int, const EmscriptenKeyboardEvent* e, void*) {
    const int code = ToKeyCode(e->keyCode);
    if (code != KeyCode::None)
        Input::SetKeyHeld(code, false);
    return EM_FALSE;
}

int WebBackend::OnKey(int, const EmscriptenKeyboardEvent* e, void* data) {
    auto* self = static_cast<WebBackend*>(data);
    if (e->ctrlKey || e->metaKey || e->altKey)
        return EM_FALSE;  // the browser's own shortcuts
    const int code = ToKeyCode(e->keyCode);
    if (code != KeyCode::None && self->_keys.size() < 16)
        self->_keys.push_back(code);
    if (code != KeyCode::None)
        Input::SetKeyHeld(code, true);  // steering keys act while held
    if (code != KeyCode::None && (code < KeyCode::RightShift || code > KeyCode::LeftAlt))
        Input::SetLastDevice(InputDevice::Keyboard);
    // Printable keys carry their text in key ("a", "é"); named keys have longer names ("Shift").
    const std::string key = e->key;
    if (code == KeyCode::Backspace)
        self->_text += '\b';
    else if (code == KeyCode::Return)
        self->_text += '\n';
    else if (!key.empty() && (key.size() == 1 || static_cast<unsigned char>(key[0]) >= 0x80) &&
             key.size() <= 4)
        self->_text += key;
    // Keep the page from scrolling or going back on keys the game uses.
    return code == KeyCode::Space || code == KeyCode::Backspace ||
                   (code >= KeyCode::UpArrow && code <= KeyCode::LeftArrow)
               ? EM_TRUE
               : EM_FALSE;
}

bool WebBackend::BeginFrame(float& unscaledDeltaTime) {
    const double now = emscripten_get_now();
    // A frame after the page was hidden: the game's time stood still while nobody saw it.
    const int hiddenCount = BrowserPage::HiddenCount();
    const bool wasHidden = hiddenCount != _hiddenCount;
    if (_first || wasHidden) {
        unscaledDeltaTime = 0.0f;
    } else {
        unscaledDeltaTime = std::min(static_cast<float>((now - _lastMs) / 1000.0), kMaxFrameSeconds);
    }
    _hiddenCount = hiddenCount;
    // No frame runs while the page is hidden: the first one after it tells the game it was away, so
    // that a stage in play waits for the player instead of rolling on by itself.
    if (wasHidden) {
        Interruptions::Set(Interruption::PageHidden, true);
        Interruptions::Set(Interruption::PageHidden, false);
    }
    Interruptions::Set(Interruption::Sideways, BrowserPage::Sideways());
    Interruptions::Set(Interruption::ContextLost, BrowserPage::ContextLost());
    _first = false;
    _lastMs = now;

    FitCanvas();
    Screen::SetSize(_width, _height);
    // The page's safe-area insets (top, right, bottom, left) in page units, to pixels.
    const double sx = _cssWidth > 0 ? _width / _cssWidth : 1.0;
    const double sy = _cssHeight > 0 ? _height / _cssHeight : 1.0;
    Screen::SetSafeInsets(
        {static_cast<float>(tiletube_safe_inset(3) * sx), static_cast<float>(tiletube_safe_inset(2) * sy),
         static_cast<float>(tiletube_safe_inset(1) * sx), static_cast<float>(tiletube_safe_inset(0) * sy)});
    Input::BeginFrame();
    bool held = false;
    Vector2 position;
    _pointer.TakeFrame(held, position);
    Input::SetPointer(held, position.x, position.y);
    for (int back = BrowserPage::TakeBackPresses(); back > 0; --back)
        Input::PressKey(KeyCode::Escape);
    for (int key : _keys)
        Input::PressKey(key);
    _keys.clear();
    if (!_text.empty()) {
        Input::AddText(_text);
        _text.clear();
    }
    return true;
}

void WebBackend::Render(World& world) {
    if (_contextLost)
        return;  // nothing can be drawn until the browser gives the context back
    SceneRenderer::Build(world, _frame);
    RenderTarget::BindDefault();
    _renderer.Render(_frame, _width, _height);
    if (!_shownFirstFrame) {
        _shownFirstFrame = true;
        BrowserPage::FirstFrameShown();
    }
}

}  // namespace Engine
