/*
 * Acts on another program's window through Xlib as a user or window manager would, and reads back
 * its size and pixels. A test takes the shared connection, gets a window id by process id, and
 * passes that id to the other methods. The methods that act end in XSync, so the server has
 * handled the request on return, while the program still reacts in its own time. X errors are
 * swallowed, so a lookup shows failure in its result and an action on a vanished window simply
 * does nothing.
 */
#include "tests/platform/window/XDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace Engine::Testing {
namespace {

Display* Get(void* display) {
    return static_cast<Display*>(display);
}

// A window that went away between looking it up and using it is the test's failure to report, not a
// reason to end the test binary (Xlib's default handler exits).
int IgnoreXError(Display*, XErrorEvent*) {
    // Xlib ignores this value; the failed request just has no effect.
    return 0;
}

}  // namespace

// Allocated once and never deleted, so the connection stays open until the process ends and no
// destructor runs at exit.
XDisplay& XDisplay::Shared() {
    static XDisplay* display = new XDisplay();
    return *display;
}

// A null name makes Xlib take the display from the DISPLAY variable, and the result is null if
// none can be opened. The error handler holds for the whole process, not just for this connection.
XDisplay::XDisplay() : _display(XOpenDisplay(nullptr)) {
    XSetErrorHandler(IgnoreXError);
}

XDisplay::~XDisplay() {
    if (_display)
        XCloseDisplay(Get(_display));
}

// Needs an open display. Only direct children of the root are searched, which is where top-level
// windows sit when no window manager reparents them.
XDisplay::WindowId XDisplay::FindWindowOf(pid_t pid) const {
    Display* display = Get(_display);
    // True asks for the atom only if it already exists; if it does not, no window can carry the
    // property.
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return 0;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // A missing property also returns Success, only with no items, hence the checks on data,
        // count and format.
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &after, &data) == Success &&
            data && items == 1 && format == 32) {
            // Xlib hands 32-bit properties back as longs.
            XWindowAttributes attributes;
            // The window must be viewable as well, so one that is created but not yet shown is
            // passed over and the waiting caller keeps polling.
            if (*reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid) &&
                XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                found = children[i];
        }
        if (data)
            XFree(data);
    }
    if (children)
        XFree(children);
    return found;
}

// Looks every 50 ms and gives 0 when the time runs out; with zero seconds it does not look even
// once.
XDisplay::WindowId XDisplay::WaitForWindowOf(pid_t pid, double seconds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (const WindowId w = FindWindowOf(pid))
            return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

XDisplay::Size XDisplay::WindowSize(WindowId window) const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(Get(_display), window, &attributes))
        return {};
    return {attributes.width, attributes.height};
}

// Coordinates count from the window's top left. They are checked first because XGetImage fails for
// an area outside the window; on false, rgb is left as it was.
bool XDisplay::Pixel(WindowId window, int x, int y, Rgb& rgb) const {
    const Size size = WindowSize(window);
    if (x < 0 || y < 0 || x >= size.width || y >= size.height)
        return false;
    XImage* image = XGetImage(Get(_display), window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    // Scales one channel to 0..255 by its mask. For mask 0xF800 the shift is 11 and max is 31, so
    // a raw 16 gives 16 * 255 / 31 = 131. A zero mask must return early, since the loop would find
    // no set bit to stop at.
    auto channel = [pixel](unsigned long mask) {
        if (mask == 0)
            return 0;
        int shift = 0;
        while (!((mask >> shift) & 1ul))
            ++shift;
        const unsigned long max = mask >> shift;
        return static_cast<int>(((pixel & mask) >> shift) * 255ul / max);
    };
    rgb = {channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)};
    XDestroyImage(image);
    return true;
}

// Moves the display's real pointer, wherever it was, to a point relative to the window.
void XDisplay::MovePointer(WindowId window, int x, int y) const {
    XWarpPointer(Get(_display), None, window, 0, 0, 0, 0, x, y);
    XSync(Get(_display), False);
}

// Sends a synthetic event that carries its own position, so the real pointer stays put. Press and
// release are separate calls, which lets a test hold the button in between.
void XDisplay::Button(WindowId window, int x, int y, bool press) const {
    Display* display = Get(_display);
    XEvent event{};
    event.xbutton.type = press ? ButtonPress : ButtonRelease;
    event.xbutton.display = display;
    event.xbutton.window = window;
    event.xbutton.root = DefaultRootWindow(display);
    event.xbutton.subwindow = None;
    event.xbutton.time = CurrentTime;
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.same_screen = True;
    event.xbutton.button = Button1;
    // X reports the buttons as they were just before the event: none for a press, button 1 for its
    // release.
    event.xbutton.state = press ? 0 : Button1Mask;
    XSendEvent(display, window, True, press ? ButtonPressMask : ButtonReleaseMask, &event);
    XSync(display, False);
}

// Sends a press and then a release. Alt is only a modifier bit on both events; no event of the Alt
// key itself is sent.
void XDisplay::Key(WindowId window, const char* keysym, bool alt) const {
    Display* display = Get(_display);
    for (bool press : {true, false}) {
        XEvent event{};
        event.xkey.type = press ? KeyPress : KeyRelease;
        event.xkey.display = display;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(display);
        event.xkey.subwindow = None;
        event.xkey.time = CurrentTime;
        event.xkey.same_screen = True;
        // Keycodes depend on the display's keyboard mapping, so the key is looked up by its keysym
        // name.
        event.xkey.keycode = XKeysymToKeycode(display, XStringToKeysym(keysym));
        event.xkey.state = alt ? Mod1Mask : 0;
        XSendEvent(display, window, True, press ? KeyPressMask : KeyReleaseMask, &event);
        XSync(display, False);
    }
}

// Asks the program to close, as a window manager's close button does, so its own shutdown path
// runs.
void XDisplay::RequestClose(WindowId window) const {
    Display* display = Get(_display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty mask the event goes to the client that created the window, whatever events it
    // selected.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

void XDisplay::Resize(WindowId window, int width, int height) const {
    XResizeWindow(Get(_display), window, static_cast<unsigned int>(width), static_cast<unsigned int>(height));
    XSync(Get(_display), False);
}

// Only writes the property that a window manager would set; the window stays mapped, and the
// program learns of it from the property change.
void XDisplay::SetMinimised(WindowId window, bool minimised) const {
    Display* display = Get(_display);
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    // WM_STATE is {state, icon window}; IconicState is 3, NormalState 1.
    const long state[2] = {minimised ? IconicState : NormalState, None};
    // Format 32 makes Xlib read an array of longs, even where a long has 64 bits, so state must
    // not be an int array.
    XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(state), 2);
    XSync(display, False);
}

void XDisplay::FocusAway(WindowId window) const {
    Display* display = Get(_display);
    // The window gets the focus first, since it can only lose what it has; the pause gives the
    // program time to notice before the focus goes.
    XSetInputFocus(display, window, RevertToNone, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XSetInputFocus(display, PointerRoot, RevertToNone, CurrentTime);
    XSync(display, False);
}

}  // namespace Engine::Testing
