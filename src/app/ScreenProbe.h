#pragma once

#include "game/ScreenModes.h"

// What the X server and its window manager say about the screen: its size,
// the part that windows may use, and the frame put around a window. Read
// through a connection of its own, so that it works before the SDK opens its
// window and leaves the SDK's event queue alone.
struct ScreenInfo {
    ScreenSize screen;  // the whole screen, in pixels
    ScreenSize room;    // the window manager's work area; the screen without one
    ScreenSize frame;   // a window's decorations, both sides together; none without a manager
};

class ScreenProbe {
public:
    ScreenProbe();  // opens the connection; read() gives zeros when it failed
    ~ScreenProbe();
    ScreenProbe(const ScreenProbe &) = delete;
    ScreenProbe &operator=(const ScreenProbe &) = delete;

    ScreenInfo read() const;

    // Whether the X server answered, and whether it offers GLX, without which
    // the SDK's window cannot have its OpenGL context (and crashes trying).
    bool connected() const { return display != nullptr; }
    bool hasGlx() const;

private:
    struct _XDisplay *display;
};

// Where the window stood before it went full screen: the top-left corner of
// its frame (of the window itself without a manager) on the screen.
struct WindowedPlace {
    int x = 0;
    int y = 0;
    bool saved = false;  // from going full screen until back in a window
};

// Makes the game's window cover the whole screen at (0, 0) at the desktop's own
// resolution, saving its place first, or gives it back its windowed size, and
// asks a window manager for the matching _NET_WM_STATE. The display's mode
// is never changed. Works on the window of the current OpenGL context; the
// caller resizes the SDK's window to `size` after the call.
void requestFullscreenState(bool fullscreen, ScreenSize size, WindowedPlace &place);
// Puts a window just made windowed back at the place saved when it went full
// screen. Called after the window has its windowed size: a manager puts it
// back where it was when it went full screen, which is (0, 0).
void returnToWindowedPlace(WindowedPlace &place);
