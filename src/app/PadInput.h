#pragma once

#include <iosfwd>

#include "game/PadMapping.h"
#include "pad/GamePad.h"

class MenuSystem;

// The pads' place in the frame: read with the window's events at the end of a
// frame, handed to the menu input at the start of the next, their buttons as
// the keys they stand for. What a frame without the menu input (the level
// editor's) read is dropped, as the keyboard's presses are.
class PadInput {
public:
    explicit PadInput(std::ostream &log_) : log(log_) {}

    void start() { pad.start(); }
    void stop() { pad.stop(); }

    // After the window's events: the pads' events since the last read.
    void collect();
    // Before the menu input, or the frame of a replay watched: the presses
    // into the menus' queue, the steering beside.
    void deliver(MenuSystem &menus, bool watchingReplay = false);

    GamePad pad;

private:
    std::ostream &log;
    PadFrame pending;
};

// The key id the SDK gives the key a pad button stands for.
int sdkKeyOf(PadKey key);
