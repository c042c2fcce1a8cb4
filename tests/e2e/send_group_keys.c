/* Types keys as a desktop with two keyboard layouts does once switched to the
 * second: the group locked, each key pressed by its keycode with the group in
 * its state. Usage: send_group_keys WID GROUP KEYSYM... (names as X spells
 * them: "f", "d"). The group is unlocked again at the end. */
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char **argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: %s window-id group keysym...\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "send_group_keys: cannot open display\n");
        return 1;
    }
    Window window = (Window)strtoul(argv[1], NULL, 0);
    const int group = atoi(argv[2]);
    XkbLockGroup(display, XkbUseCoreKbd, (unsigned)group);
    XSync(display, False);
    usleep(100000);
    for (int i = 3; i < argc; ++i) {
        XKeyEvent key = {0};
        key.display = display;
        key.window = window;
        key.root = DefaultRootWindow(display);
        key.same_screen = True;
        key.keycode = XKeysymToKeycode(display, XStringToKeysym(argv[i]));
        key.state = (unsigned)group << 13;
        key.time = CurrentTime;
        /* Held across a few frames: the game reads its presses once a frame. */
        key.type = KeyPress;
        XSendEvent(display, window, True, KeyPressMask, (XEvent *)&key);
        XSync(display, False);
        usleep(200000);
        key.type = KeyRelease;
        XSendEvent(display, window, True, KeyReleaseMask, (XEvent *)&key);
        XSync(display, False);
        usleep(150000);
    }
    XkbLockGroup(display, XkbUseCoreKbd, 0);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
