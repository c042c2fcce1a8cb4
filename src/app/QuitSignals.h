#pragma once

// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal) end the game
// the way the window's close button does. The handler only notes the signal; the
// frame loop looks after every frame and ends the game in order, so the scores
// and settings are saved and the log closes. A signal that arrives during
// start-up stays noted until the loop looks.

// Installs the handlers. A signal that the process was started with ignored
// (nohup, a background job) stays ignored. Returns false if a handler could not
// be installed.
bool catchQuitSignals();

// The first quit signal received since start (or the last clear), 0 for none.
int receivedQuitSignal();

// For tests: forget a received signal.
void clearQuitSignal();
