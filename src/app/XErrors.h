#pragma once

#include <functional>
#include <string>

// Xlib's own answer to an X error is to print it and exit the process from
// inside the failed call, and the SDK's statics then crash on the way out: a
// window destroyed by another client ended the game with a segfault and lost
// the options. These handlers take the errors instead.
//
// An error (a drawable gone, a bad request) is noted, said once on stderr, and
// the frame loop ends the game like a close: the usual saves, status 0. A lost
// connection to the server cannot be returned from: `lastWords` runs once (the
// saves the shutdown would make) and the process ends with status 0.
void catchXErrors(std::function<void()> lastWords);

// True once an X error was received since catchXErrors.
bool xErrorReceived();
