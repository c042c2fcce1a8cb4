#include "app/XErrors.h"

#include <unistd.h>

#include <X11/Xlib.h>

#include <iostream>
#include <utility>

namespace {

// Xlib calls the handlers from inside any call on the connection; the game
// runs on one thread, so plain statics are enough.
bool errorReceived = false;
std::function<void()> savedLastWords;

int onXError(Display *display, XErrorEvent *event) {
    if (!errorReceived) {
        errorReceived = true;
        char text[256] = {};
        XGetErrorText(display, event->error_code, text, sizeof text - 1);
        std::cerr << "zorvex: the X server reported an error (" << text << ", request "
                  << int(event->request_code) << "." << int(event->minor_code)
                  << "); the game ends and keeps its files" << std::endl;
    }
    return 0;
}

int onXConnectionLost(Display *) {
    std::cerr << "zorvex: the connection to the X server was lost; the game ends and keeps its files"
              << std::endl;
    std::function<void()> lastWords = std::move(savedLastWords);
    savedLastWords = nullptr;
    if (lastWords) {
        lastWords();
    }
    // Nothing that needs the server can run after this, including the SDK's
    // own clean-up: end here, before Xlib's exit runs it.
    ::_exit(0);
}

}  // namespace

void catchXErrors(std::function<void()> lastWords) {
    savedLastWords = std::move(lastWords);
    XSetErrorHandler(onXError);
    XSetIOErrorHandler(onXConnectionLost);
}

bool xErrorReceived() {
    return errorReceived;
}
