/*
 * Holds one X connection for the object's lifetime and uses it to turn a keysym into its keycode,
 * then into the keysym of the active group.
 */
#include "menu/KeyboardGroup.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

KeyboardGroup::KeyboardGroup() : display(XOpenDisplay(nullptr)) {}

KeyboardGroup::~KeyboardGroup() {
    if (display) {
        XCloseDisplay(display);
    }
}

int KeyboardGroup::inForce(int keysym, bool shift) const {
    if (!display || keysym < 0x20 || keysym > 0xff) {
        return 0;
    }
    XkbStateRec state;
    // Groups count from 0, so 0 is the first.
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success || state.group == 0) {
        return 0;
    }
    // Gives 0 when no key carries the keysym.
    const KeyCode code = XKeysymToKeycode(display, static_cast<KeySym>(keysym));
    if (code == 0) {
        return 0;
    }
    return static_cast<int>(XkbKeycodeToKeysym(display, code, state.group, shift ? 1 : 0));
}
