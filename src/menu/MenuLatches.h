#pragma once

// ---------------------------------------------------------------------------
// The two input latches: program-wide flags, false at start, written only by
// the menu input step (menu/MenuInput.cpp).
//
// toggleLatch: set while Escape or the right mouse button is held after it
//   has shown or hidden the menu. One latch serves both inputs, so the menu
//   toggles when the first goes down and not again until both are up.
// clickLatch: set while the left mouse button is held after it has clicked a
//   menu item or launched the balls. A press that hides the menu therefore
//   launches nothing; a fresh press is needed.
//
// The other program-wide values (the theme colour, the current vertex pool
// and its buffer-object switch) live together in game/ProgramWide.h.
inline bool toggleLatch = false;
inline bool clickLatch = false;
// ---------------------------------------------------------------------------

// True once per press: the first frame `down` is seen after it was up.
inline bool latchedPress(bool down, bool &latch) {
    if (!down) {
        latch = false;
        return false;
    }
    if (latch) {
        return false;
    }
    latch = true;
    return true;
}
