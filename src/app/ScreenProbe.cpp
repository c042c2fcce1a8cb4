#include "app/ScreenProbe.h"

#include <unistd.h>

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// One property of a window as the server holds it, freed on the way out.
class Property {
public:
    Property(Display *display, Window window, Atom name, Atom type, long maxItems) {
        if (name == None)
            return;
        unsigned long after = 0;
        if (XGetWindowProperty(display, window, name, 0, maxItems, False, type, &actualType, &format, &items,
                               &after, &data) != Success) {
            data = nullptr;
        }
    }
    ~Property() {
        if (data)
            XFree(data);
    }
    Property(const Property &) = delete;
    Property &operator=(const Property &) = delete;

    bool exists() const { return actualType != None; }
    // Format-32 items arrive as longs, whatever the size of a long.
    const long *longs(unsigned long count) const {
        return data && format == 32 && items >= count ? reinterpret_cast<const long *>(data) : nullptr;
    }
    unsigned long size() const { return items; }

private:
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned char *data = nullptr;
};

// The first `count` 32-bit items of a property, or false when it is missing.
bool readCardinals(Display *display, Window window, const char *name, long *values, int count) {
    const Property property(display, window, XInternAtom(display, name, True), AnyPropertyType, count);
    const long *read = property.longs(static_cast<unsigned long>(count));
    if (!read)
        return false;
    for (int i = 0; i < count; ++i)
        values[i] = read[i];
    return true;
}

// The manager's own window when an EWMH window manager runs, else None.
Window windowManager(Display *display) {
    long check = 0;
    if (!readCardinals(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", &check, 1))
        return None;
    return static_cast<Window>(check);
}

bool managerSupports(Display *display, const char *name) {
    const Atom wanted = XInternAtom(display, name, True);
    if (wanted == None)
        return false;
    const Property supported(display, DefaultRootWindow(display),
                             XInternAtom(display, "_NET_SUPPORTED", True), XA_ATOM, 4096);
    const long *atoms = supported.longs(0);
    for (unsigned long i = 0; atoms && i < supported.size(); ++i) {
        if (static_cast<Atom>(atoms[i]) == wanted)
            return true;
    }
    return false;
}

void sendStateMessage(Display *display, Window window, const char *type, long a, long b) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = a;
    event.xclient.data.l[1] = b;
    event.xclient.data.l[2] = 0;
    event.xclient.data.l[3] = 1;  // from a normal application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
}

// Asks the manager what frame it would put around a window, on a window of
// our own that is never shown. Zero when it does not answer in time.
ScreenSize frameExtents(Display *display) {
    if (!managerSupports(display, "_NET_REQUEST_FRAME_EXTENTS"))
        return {};
    const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, probe, PropertyChangeMask);
    sendStateMessage(display, probe, "_NET_REQUEST_FRAME_EXTENTS", 0, 0);
    XFlush(display);
    long extents[4] = {0, 0, 0, 0};  // left, right, top, bottom
    bool answered = false;
    for (int wait = 0; wait < 50 && !answered; ++wait) {
        XEvent event;
        while (XCheckTypedWindowEvent(display, probe, PropertyNotify, &event)) {
        }
        answered = readCardinals(display, probe, "_NET_FRAME_EXTENTS", extents, 4);
        if (!answered)
            usleep(2000);
    }
    XDestroyWindow(display, probe);
    XFlush(display);
    if (!answered)
        return {};
    return {static_cast<int>(extents[0] + extents[1]), static_cast<int>(extents[2] + extents[3])};
}

ScreenSize workArea(Display *display, ScreenSize screen) {
    long desktop = 0;
    readCardinals(display, DefaultRootWindow(display), "_NET_CURRENT_DESKTOP", &desktop, 1);
    if (desktop < 0 || desktop > 64)
        desktop = 0;
    long areas[4 * 65];
    const int count = 4 * (static_cast<int>(desktop) + 1);
    if (!readCardinals(display, DefaultRootWindow(display), "_NET_WORKAREA", areas, count))
        return screen;
    const long *area = areas + 4 * desktop;
    if (area[2] <= 0 || area[3] <= 0)
        return screen;
    return {static_cast<int>(area[2]), static_cast<int>(area[3])};
}

// A manager ignores requests about a window it has not taken on yet, and it
// takes a new window on a little after the window is shown. WM_STATE is its
// mark that it has. Waits a second at most.
void waitUntilManaged(Display *display, Window window) {
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    for (int wait = 0; wait < 200; ++wait) {
        if (Property(display, window, wmState, AnyPropertyType, 2).exists())
            return;
        usleep(5000);
    }
}

// The window's parent, or None at the top (a child of the root) or when the
// server cannot say.
Window parentBelowRoot(Display *display, Window window) {
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return None;
    if (children)
        XFree(children);
    return parent == root ? None : parent;
}

// The SDK draws into a child of its window; the manager deals with the
// window itself, the first one up the tree that carries a title.
Window titledWindow(Display *display, Window window) {
    for (Window at = window; at != None; at = parentBelowRoot(display, at)) {
        char *name = nullptr;
        if (XFetchName(display, at, &name) && name) {
            XFree(name);
            return at;
        }
    }
    return window;
}

void setFixedSize(Display *display, Window window, ScreenSize size) {
    XSizeHints *hints = XAllocSizeHints();
    if (!hints)
        return;
    hints->flags = PMinSize | PMaxSize;
    hints->min_width = hints->max_width = size.width;
    hints->min_height = hints->max_height = size.height;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
}

// The window's outermost ancestor below the root: the manager's frame, or the
// window itself. Its corner is what a move of the window places under the
// usual north-west gravity.
void readPlace(Display *display, Window window, WindowedPlace &place) {
    Window outer = window;
    for (Window up = parentBelowRoot(display, outer); up != None; up = parentBelowRoot(display, up)) {
        outer = up;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, outer, &attributes))
        return;
    place.x = attributes.x;
    place.y = attributes.y;
    place.saved = true;
}

}  // namespace

ScreenProbe::ScreenProbe() : display(XOpenDisplay(nullptr)) {}

ScreenProbe::~ScreenProbe() {
    if (display)
        XCloseDisplay(display);
}

bool ScreenProbe::hasGlx() const {
    int errorBase = 0;
    int eventBase = 0;
    return display && glXQueryExtension(display, &errorBase, &eventBase);
}

ScreenInfo ScreenProbe::read() const {
    ScreenInfo info;
    if (!display)
        return info;
    const int screen = DefaultScreen(display);
    info.screen = {DisplayWidth(display, screen), DisplayHeight(display, screen)};
    info.room = info.screen;
    if (windowManager(display) != None) {
        info.room = workArea(display, info.screen);
        info.frame = frameExtents(display);
    }
    return info;
}

void requestFullscreenState(bool fullscreen, ScreenSize size, WindowedPlace &place) {
    Display *display = glXGetCurrentDisplay();
    const Window drawable = glXGetCurrentDrawable();
    if (!display || drawable == None)
        return;
    const Window window = titledWindow(display, drawable);
    const bool managed =
        windowManager(display) != None && managerSupports(display, "_NET_WM_STATE_FULLSCREEN");
    // Before the new size hints: a manager may move a window that grows to
    // the screen's size at once. A new full-screen size while full screen
    // keeps the place saved first.
    if (fullscreen && !place.saved)
        readPlace(display, window, place);
    // The window is not resizable by the player: its size hints pin it to
    // one size, which has to follow it both ways.
    setFixedSize(display, window, size);
    if (managed)
        waitUntilManaged(display, window);
    if (fullscreen)
        XMoveWindow(display, window, 0, 0);
    if (managed) {
        sendStateMessage(display, window, "_NET_WM_STATE", fullscreen ? 1 : 0,
                         static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)));
    }
    XFlush(display);
}

void returnToWindowedPlace(WindowedPlace &place) {
    Display *display = glXGetCurrentDisplay();
    const Window drawable = glXGetCurrentDrawable();
    if (!display || drawable == None || !place.saved)
        return;
    XMoveWindow(display, titledWindow(display, drawable), place.x, place.y);
    place.saved = false;
    XFlush(display);
}
