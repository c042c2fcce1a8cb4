#pragma once

// Keeps a double-click from going through two pages: "Back" and "Quit", "End
// Game" and "Quit", "Screen Resolution" and "400 x 300" stand at the same place
// on the pages they lead between. A press that comes this soon after the press
// that turned the page does nothing; slower clicks act as always.
class PageTurnGuard {
public:
    static constexpr unsigned kQuietMilliseconds = 350;

    // `now` is a free-running millisecond clock; its wrap-around is harmless.
    bool ignores(unsigned now) const { return turned && now - turnedAt < kQuietMilliseconds; }
    void pageTurned(unsigned now) {
        turned = true;
        turnedAt = now;
    }

private:
    bool turned = false;
    unsigned turnedAt = 0;
};
