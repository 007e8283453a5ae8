/*
 * Opens one GLFW window with its OpenGL context, turns GLFW's callbacks into the game's input
 * state and paces frames. Open sets the creation hints, creates the window through Create, then
 * registers static callbacks that find their GameWindow through the window's user pointer. On each
 * frame PollInput pumps GLFW, which runs those callbacks and fills the input collector, and
 * EndFrame swaps buffers and sleeps until the next scheduled frame. The windows share one count
 * that decides when GLFW starts and ends. Most methods check the window handle first, so on a
 * closed window they do nothing or return zero or false.
 */
#include "platform/window/GameWindow.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/render/Bitmap.h"
#include "platform/window/SoftwareRasteriser.h"

namespace Engine {
namespace {

// GLFW is initialised once for all windows and ended with the last one.
int gOpenWindows = 0;

void OnGlfwError(int code, const char* description) {
    Log::Error("GLFW error " + std::to_string(code) + ": " + (description ? description : ""));
}

// GLFW key to the game's KeyCode numbering; None for keys the game has no code for.
int ToKeyCode(int key) {
    // Letters are lower-case ASCII in the game's numbering ('a' = 97), digits plain ASCII.
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z)
        return KeyCode::A + (key - GLFW_KEY_A);
    // Digits need no shift, since GLFW numbers them by their ASCII codes: '7' is 55 on both sides.
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)
        return key;
    // Range mapping keeps the distance from the first key, so F3 becomes F1 + 2. GLFW also knows
    // F16 to F25; those fall through to None.
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F15)
        return KeyCode::F1 + (key - GLFW_KEY_F1);
    if (key >= GLFW_KEY_KP_0 && key <= GLFW_KEY_KP_9)
        return KeyCode::Keypad0 + (key - GLFW_KEY_KP_0);
    // These keys have no common offset between the two numberings, so each is paired by hand. A
    // key without a case, such as Caps Lock, ends as None.
    switch (key) {
        case GLFW_KEY_SPACE:
            return KeyCode::Space;
        case GLFW_KEY_APOSTROPHE:
            return KeyCode::Quote;
        case GLFW_KEY_COMMA:
            return KeyCode::Comma;
        case GLFW_KEY_MINUS:
            return KeyCode::Minus;
        case GLFW_KEY_PERIOD:
            return KeyCode::Period;
        case GLFW_KEY_SLASH:
            return KeyCode::Slash;
        case GLFW_KEY_SEMICOLON:
            return KeyCode::Semicolon;
        case GLFW_KEY_EQUAL:
            return KeyCode::Equals;
        case GLFW_KEY_LEFT_BRACKET:
            return KeyCode::LeftBracket;
        case GLFW_KEY_BACKSLASH:
            return KeyCode::Backslash;
        case GLFW_KEY_RIGHT_BRACKET:
            return KeyCode::RightBracket;
        case GLFW_KEY_GRAVE_ACCENT:
            return KeyCode::BackQuote;
        case GLFW_KEY_ESCAPE:
            return KeyCode::Escape;
        case GLFW_KEY_ENTER:
            return KeyCode::Return;
        case GLFW_KEY_TAB:
            return KeyCode::Tab;
        case GLFW_KEY_BACKSPACE:
            return KeyCode::Backspace;
        case GLFW_KEY_INSERT:
            return KeyCode::Insert;
        case GLFW_KEY_DELETE:
            return KeyCode::Delete;
        case GLFW_KEY_RIGHT:
            return KeyCode::RightArrow;
        case GLFW_KEY_LEFT:
            return KeyCode::LeftArrow;
        case GLFW_KEY_DOWN:
            return KeyCode::DownArrow;
        case GLFW_KEY_UP:
            return KeyCode::UpArrow;
        case GLFW_KEY_PAGE_UP:
            return KeyCode::PageUp;
        case GLFW_KEY_PAGE_DOWN:
            return KeyCode::PageDown;
        case GLFW_KEY_HOME:
            return KeyCode::Home;
        case GLFW_KEY_END:
            return KeyCode::End;
        case GLFW_KEY_KP_DECIMAL:
            return KeyCode::KeypadPeriod;
        case GLFW_KEY_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case GLFW_KEY_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case GLFW_KEY_KP_SUBTRACT:
            return KeyCode::KeypadMinus;
        case GLFW_KEY_KP_ADD:
            return KeyCode::KeypadPlus;
        case GLFW_KEY_KP_ENTER:
            return KeyCode::KeypadEnter;
        case GLFW_KEY_KP_EQUAL:
            return KeyCode::KeypadEquals;
        case GLFW_KEY_LEFT_SHIFT:
            return KeyCode::LeftShift;
        case GLFW_KEY_RIGHT_SHIFT:
            return KeyCode::RightShift;
        case GLFW_KEY_LEFT_CONTROL:
            return KeyCode::LeftControl;
        case GLFW_KEY_RIGHT_CONTROL:
            return KeyCode::RightControl;
        case GLFW_KEY_LEFT_ALT:
            return KeyCode::LeftAlt;
        case GLFW_KEY_RIGHT_ALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// Gives null until Open has stored the pointer, so the callbacks test the result before using it.
GameWindow* Self(GLFWwindow* window) {
    return static_cast<GameWindow*>(glfwGetWindowUserPointer(window));
}

// Share of the monitor's work area the window may take, so a 960-unit-tall window still fits on a
// short laptop screen.
constexpr float kMaxWorkAreaShare = 0.9f;

}  // namespace

// Destroying the last open window also shuts GLFW down, through Close.
GameWindow::~GameWindow() {
    Close();
}

// The order matters: hints act only on windows created after them, the user pointer is set before
// the callbacks that read it, and the swap interval needs the context that Create has made
// current. A call on a window that is already open returns true and ignores the new settings.
bool GameWindow::Open(const WindowSettings& settings) {
    if (_window)
        return true;
    // GLFW accepts an error callback before it is initialised, so a failing glfwInit can report
    // its reason too.
    glfwSetErrorCallback(OnGlfwError);
    if (gOpenWindows == 0 && !glfwInit()) {
        Log::Error("GameWindow: glfwInit failed (no display?)");
        return false;
    }
    // Hints stay set from one window to the next, so they are reset before this window's own are
    // applied.
    glfwDefaultWindowHints();
#ifdef __EMSCRIPTEN__
    // OpenGL ES 3.0 is the API that WebGL2 exposes in the browser.
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
#else
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // macOS gives a core context of this version only when it is also forward-compatible.
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
#endif
    glfwWindowHint(GLFW_VISIBLE, settings.visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_RESIZABLE, settings.resizable ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);

    // GLFW rejects sizes of zero or less, so such settings become 1.
    int width = std::max(settings.width, 1);
    int height = std::max(settings.height, 1);
#ifndef __EMSCRIPTEN__
    // Grow the window with the monitor's scale so it is not tiny on high-density screens; the
    // framebuffer then has more pixels than the window has units on some systems. (On the web
    // the page sizes the canvas.)
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    // Null when no monitor is connected; the requested size is then used as it is.
    if (GLFWmonitor* monitor = glfwGetPrimaryMonitor()) {
        int ax = 0, ay = 0, aw = 0, ah = 0;
        glfwGetMonitorWorkarea(monitor, &ax, &ay, &aw, &ah);
        float xs = 1.0f, ys = 1.0f;
        glfwGetMonitorContentScale(monitor, &xs, &ys);
        const float scaledHeight = static_cast<float>(height) * ys;
        const float workHeight = static_cast<float>(ah);
        // GLFW will multiply the size by the monitor's scale, so the scaled height is what gets
        // compared. With height 960, scale 1.5 and a work area of 1040, 1440 exceeds 936, so
        // shrink is 0.65 and the height becomes about 624, which GLFW scales back up to about 936.
        // The width takes the same factor to keep the window's shape; it is not checked against
        // the work area's own width.
        if (ah > 0 && scaledHeight > workHeight * kMaxWorkAreaShare) {
            const float shrink = workHeight * kMaxWorkAreaShare / scaledHeight;
            width = std::max(1, static_cast<int>(static_cast<float>(width) * shrink));
            height = std::max(1, static_cast<int>(static_cast<float>(height) * shrink));
        }
    }
#endif

    if (!Create(width, height, settings, settings.samples)) {
        Log::Error("GameWindow: could not create a window with an OpenGL 3.3 core context");
        // Other open windows still need GLFW, so it is ended here only when there are none. The
        // count has not yet been raised for this window.
        if (gOpenWindows == 0)
            glfwTerminate();
        return false;
    }
    // Counted only once the window exists; Close takes this back exactly once, because it clears
    // the handle.
    ++gOpenWindows;
    glfwSetWindowUserPointer(_window, this);
    glfwSetMouseButtonCallback(_window, OnMouseButton);
    glfwSetCursorPosCallback(_window, OnCursorPos);
    glfwSetKeyCallback(_window, OnKey);
    glfwSetCharCallback(_window, OnChar);
    glfwSetWindowIconifyCallback(_window, OnIconifyEvent);
    glfwSetWindowFocusCallback(_window, OnFocusEvent);
    _iconified = false;
    glfwSwapInterval(settings.vsync ? 1 : 0);
    // On a first Open no schedule has started, so this stores the rate even when it equals the
    // default 60.
    SetTargetFrameRate(settings.targetFrameRate);
#ifndef __EMSCRIPTEN__
    // A side without a minimum is left unlimited, so a window can limit just its width or just its
    // height.
    if (settings.minWidth > 0 || settings.minHeight > 0)
        glfwSetWindowSizeLimits(_window, settings.minWidth > 0 ? settings.minWidth : GLFW_DONT_CARE,
                                settings.minHeight > 0 ? settings.minHeight : GLFW_DONT_CARE, GLFW_DONT_CARE,
                                GLFW_DONT_CARE);
    // The position is applied only when both coordinates are given; otherwise the system's
    // placement stands.
    if (settings.x != WindowSettings::kAnyPosition && settings.y != WindowSettings::kAnyPosition)
        glfwSetWindowPos(_window, settings.x, settings.y);
    SetIcon(settings.iconPaths);
    // Done after size and position are settled, because SetFullscreen records the current
    // placement as the one to return to.
    if (settings.fullscreen)
        SetFullscreen(true);
#endif
    return true;
}

// Several pictures may be given, usually one per size, and GLFW picks the best fits. One that does
// not load is logged and skipped; if none loads, the window keeps its default icon.
void GameWindow::SetIcon(const std::vector<std::string>& paths) {
#ifndef __EMSCRIPTEN__
    std::vector<Bitmap> pictures;
    for (const std::string& path : paths) {
        Bitmap picture;
        if (Bitmap::Load(path, picture))
            pictures.push_back(std::move(picture));
        else
            Log::Warning("Window: the icon " + path + " does not load");
    }
    // Each GLFWimage only points at a Bitmap's pixels, so this list is built after pictures has
    // stopped growing and pictures must outlive the call below. GLFW copies the pixels, so both
    // lists may go when the method returns.
    std::vector<GLFWimage> images;
    images.reserve(pictures.size());
    for (Bitmap& picture : pictures)
        images.push_back({picture.width, picture.height, picture.pixels.data()});
    if (!images.empty())
        glfwSetWindowIcon(_window, static_cast<int>(images.size()), images.data());
#else
    (void)paths;
#endif
}

// Relies on the hints Open has set and changes only the sample count between its two attempts. On
// failure the handle stays null, which Open depends on.
bool GameWindow::Create(int width, int height, const WindowSettings& settings, int samples) {
    // One sample per pixel is no multisampling: asking GLFW for 1 may give a multisampled format.
    glfwWindowHint(GLFW_SAMPLES, samples > 1 ? samples : 0);
    _window = glfwCreateWindow(width, height, settings.title.c_str(), nullptr, nullptr);
    if (!_window && samples > 1) {
        // No multisampled format on this driver: a plain window still plays.
        glfwWindowHint(GLFW_SAMPLES, 0);
        _window = glfwCreateWindow(width, height, settings.title.c_str(), nullptr, nullptr);
    }
    if (!_window)
        return false;
    // The GL queries below read from the current context, so this has to come first.
    glfwMakeContextCurrent(_window);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, and a std::string must not be built from that.
    _rendererName = renderer ? renderer : "";
    _softwareRasteriser = IsSoftwareRasteriser(_rendererName);
    GLint framebufferSamples = 0;
    glGetIntegerv(GL_SAMPLES, &framebufferSamples);
    // Asks the framebuffer what it really got, which may differ from the request. GL reports 0
    // without multisampling, stored here as 1.
    _samples = std::max(1, static_cast<int>(framebufferSamples));
    return true;
}

// The window is destroyed before GLFW may be terminated, and the cleared handle makes a second
// call return at once, so the count drops once per window.
void GameWindow::Close() {
    if (!_window)
        return;
    glfwDestroyWindow(_window);
    _window = nullptr;
    if (--gOpenWindows == 0)
        glfwTerminate();
}

// The callbacks run inside glfwPollEvents, so the collector has to be given the state before it
// and closed after it. On a closed window the collector still starts and ends its frame, but the
// gamepad, screen size and quit flag are left alone.
void GameWindow::PollInput(InputState& state) {
    _input.BeginFrame(state);
    if (_window)
        glfwPollEvents();
    _input.EndFrame();
    if (!_window)
        return;
    // The first gamepad GLFW knows the layout of plays through the keys it stands for (the page's
    // GLFW has no gamepad layouts).
    GamepadMapper::State pad;
#ifndef __EMSCRIPTEN__
    for (int id = GLFW_JOYSTICK_1; id <= GLFW_JOYSTICK_LAST; ++id) {
        GLFWgamepadstate glfwPad;
        // Skips empty slots and joysticks without a known layout; the break below stops at the
        // first pad that answers, so further pads are ignored.
        if (!glfwJoystickIsGamepad(id) || !glfwGetGamepadState(id, &glfwPad))
            continue;
        for (int b = 0; b < GamepadMapper::kButtons; ++b)
            pad.buttons[static_cast<std::size_t>(b)] = glfwPad.buttons[b] == GLFW_PRESS;
        for (int a = 0; a < GamepadMapper::kAxes; ++a)
            pad.axes[static_cast<std::size_t>(a)] = glfwPad.axes[a];
        break;
    }
#endif
    _gamepad.Apply(pad, state);  // no pad: everything it held is let go
    state.screenWidth = FramebufferWidth();
    state.screenHeight = FramebufferHeight();
    const int ww = WindowWidth();
    // Framebuffer pixels per window unit: 1080 pixels over 540 units gives 2. A width of zero
    // gives 1 instead of a division by zero.
    state.contentScale = ww > 0 ? static_cast<float>(state.screenWidth) / static_cast<float>(ww) : 1.0f;
    state.quitRequested = QuitRequested();
}

// Sleeps until a scheduled moment instead of for a fixed time, so the time spent drawing is taken
// out of the wait. A rate of 0 or less skips the schedule and leaves only the buffer swap to hold
// the loop back.
void GameWindow::EndFrame() {
    if (!_window)
        return;
    glfwSwapBuffers(_window);
    if (_targetFrameRate <= 0)
        return;
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / _targetFrameRate));
    const auto now = Clock::now();
    // At 60 frames per second the period is about 16.7 ms. If the frame was due at 100 ms and it
    // is now 110, the sleep below returns at once and the next is due at 116.7, so a small delay
    // is made up. If it is now 120, the schedule starts over at 136.7.
    if (_nextFrame.time_since_epoch().count() == 0 || now - _nextFrame > period) {
        // First frame, or we fell more than a frame behind: do not try to catch up in a burst.
        _nextFrame = now + period;
        return;
    }
    std::this_thread::sleep_until(_nextFrame);
    // Advancing from the due time, not from the time of waking, keeps late wake-ups from adding
    // up.
    _nextFrame += period;
}

bool GameWindow::QuitRequested() const {
    return _window && glfwWindowShouldClose(_window);
}

// Only raises GLFW's close flag, the same one the player's close button raises; the window stays
// open until Close.
void GameWindow::RequestQuit() {
    if (_window)
        glfwSetWindowShouldClose(_window, GLFW_TRUE);
}

void GameWindow::SetTargetFrameRate(int framesPerSecond) {
    // The loop names its rate every frame: only a new rate starts the schedule over (starting it
    // over every frame never slept at all).
    if (framesPerSecond == _targetFrameRate && _nextFrame.time_since_epoch().count() != 0)
        return;
    _targetFrameRate = framesPerSecond;
    // A zero time point means no schedule yet; EndFrame sees it and starts afresh from its own
    // clock reading.
    _nextFrame = {};
}

void GameWindow::SetTitle(const char* title) {
    if (_window)
        glfwSetWindowTitle(_window, title);
}

// Asked of GLFW at each call, so a resize shows at once; 0 when closed, and it can be 0 while
// minimised on some systems.
int GameWindow::FramebufferWidth() const {
    int w = 0, h = 0;
    if (_window)
        glfwGetFramebufferSize(_window, &w, &h);
    return w;
}

int GameWindow::FramebufferHeight() const {
    int w = 0, h = 0;
    if (_window)
        glfwGetFramebufferSize(_window, &w, &h);
    return h;
}

int GameWindow::WindowWidth() const {
    int w = 0, h = 0;
    if (_window)
        glfwGetWindowSize(_window, &w, &h);
    return w;
}

int GameWindow::WindowHeight() const {
    int w = 0, h = 0;
    if (_window)
        glfwGetWindowSize(_window, &w, &h);
    return h;
}

void GameWindow::MakeContextCurrent() {
    if (_window)
        glfwMakeContextCurrent(_window);
}

// Needs an open window, as it has no null check of its own; its callers are callbacks of a living
// window. Both sizes are read anew, so the result follows resizes and moves between monitors.
Vector2 GameWindow::ToFramebuffer(double x, double y) const {
    int ww = 0, wh = 0, fw = 0, fh = 0;
    glfwGetWindowSize(_window, &ww, &wh);
    glfwGetFramebufferSize(_window, &fw, &fh);
    return InputCollector::WindowToFramebuffer(x, y, ww, wh, fw, fh);
}

// Only the left button acts as the pointer. GLFW's button event carries no position, so the cursor
// is asked for it.
void GameWindow::OnMouseButton(GLFWwindow* window, int button, int action, int /*mods*/) {
    GameWindow* self = Self(window);
    if (!self || button != GLFW_MOUSE_BUTTON_LEFT || action == GLFW_REPEAT)
        return;
    double x = 0, y = 0;
    glfwGetCursorPos(window, &x, &y);
    self->_input.OnPointerButton(action == GLFW_PRESS, self->ToFramebuffer(x, y));
}

void GameWindow::OnCursorPos(GLFWwindow* window, double x, double y) {
    if (GameWindow* self = Self(window))
        self->_input.OnPointerMove(self->ToFramebuffer(x, y));
}

// Fullscreen keys are swallowed whole: a press toggles, while repeats and releases are dropped, so
// holding F11 toggles once. Other keys go on to the collector, with KeyCode::None for those the
// game has no code for.
void GameWindow::OnKey(GLFWwindow* window, int key, int /*scancode*/, int action, int mods) {
    GameWindow* self = Self(window);
    if (!self)
        return;
    // The desktop's own fullscreen keys: the window's business, not the game's.
    const bool fullscreenKey = key == GLFW_KEY_F11 || ((key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) &&
                                                       (mods & GLFW_MOD_ALT) != 0);
    if (fullscreenKey) {
        if (action == GLFW_PRESS)
            self->ToggleFullscreen();
        return;
    }
    const InputCollector::KeyAction a = action == GLFW_PRESS    ? InputCollector::KeyAction::Press
                                        : action == GLFW_REPEAT ? InputCollector::KeyAction::Repeat
                                                                : InputCollector::KeyAction::Release;
    self->_input.OnKey(ToKeyCode(key), a);
}

// While fullscreen, or once closed, this gives the stored placement, since the live size would be
// the monitor's or not exist.
GameWindow::Placement GameWindow::WindowedPlacement() const {
    if (_fullscreen || !_window)
        return _windowed;
    Placement p;
    glfwGetWindowPos(_window, &p.x, &p.y);
    glfwGetWindowSize(_window, &p.width, &p.height);
    return p;
}

void GameWindow::SetFullscreen(bool fullscreen) {
    if (!_window || fullscreen == _fullscreen)
        return;
#ifndef __EMSCRIPTEN__
    if (fullscreen) {
        // Has to run while _fullscreen is still false, so that WindowedPlacement reads the live
        // window and not the old record.
        _windowed = WindowedPlacement();
        // The monitor the window's centre is on, else the primary one.
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        int count = 0;
        GLFWmonitor** monitors = glfwGetMonitors(&count);
        const int cx = _windowed.x + _windowed.width / 2;
        const int cy = _windowed.y + _windowed.height / 2;
        for (int i = 0; i < count; ++i) {
            int mx = 0, my = 0;
            glfwGetMonitorPos(monitors[i], &mx, &my);
            const GLFWvidmode* m = glfwGetVideoMode(monitors[i]);
            // Left and top edges count as inside, right and bottom as outside, so a centre on the
            // border of two side-by-side monitors matches one. A window at x 1800 and 540 wide has
            // its centre at 2070, which is on a monitor that starts at 1920.
            if (m && cx >= mx && cx < mx + m->width && cy >= my && cy < my + m->height)
                monitor = monitors[i];
        }
        // Taking the monitor's current mode leaves its resolution and refresh rate unchanged.
        // Without a monitor or mode the method returns before _fullscreen changes, so the flag
        // still matches the window.
        const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        if (!mode)
            return;
        glfwSetWindowMonitor(_window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    } else {
        glfwSetWindowMonitor(_window, nullptr, _windowed.x, _windowed.y, std::max(1, _windowed.width),
                             std::max(1, _windowed.height), GLFW_DONT_CARE);
    }
    _fullscreen = fullscreen;
    Log::Info(fullscreen ? "Window: fullscreen" : "Window: windowed");
#endif
}

// Typed text comes separately from OnKey: GLFW has already applied layout and modifiers and
// delivers a Unicode code point.
void GameWindow::OnChar(GLFWwindow* window, unsigned int codepoint) {
    if (GameWindow* self = Self(window))
        self->_input.OnCharacter(codepoint);
}

void GameWindow::OnIconifyEvent(GLFWwindow* window, int iconified) {
    if (GameWindow* self = Self(window))
        self->OnIconified(iconified == GLFW_TRUE);
}

void GameWindow::OnFocusEvent(GLFWwindow* window, int focused) {
    if (GameWindow* self = Self(window))
        self->OnFocusChanged(focused == GLFW_TRUE);
}

void GameWindow::OnIconified(bool iconified) {
    _iconified = iconified;
    // Whatever was held when the window went away is not held when it comes back.
    if (iconified)
        _input.ReleaseAll();
}

// A window without focus gets no key releases from the player, so held input is let go here.
// Gaining focus needs no action.
void GameWindow::OnFocusChanged(bool focused) {
    if (!focused)
        _input.ReleaseAll();
}

// Returns early when an event arrives, and runs the callbacks as polling does, so a restore clears
// _iconified during the wait. On a closed window it returns at once without waiting.
void GameWindow::WaitEvents(double seconds) {
    if (_window)
        glfwWaitEventsTimeout(seconds);
}

}  // namespace Engine
