#pragma once

#include <set>

// Which key presses the editor acts on. The SDK hands every press to the
// editor's slots, even one that has already done its work elsewhere: the
// Escape that ends a test play is also still held, repeating, or waiting in
// the window's events when the editor takes the frame back. Such a press is
// ignored until it is let go. Escape acts once per press: its repeats never
// reach the editor.
class PressFilter {
public:
    // The mouse's buttons share one numbering with the keys here.
    static int mouseButton(int button) { return -1 - button; }

    // A press as the SDK delivers it (`repeat` above 0 while held); true when
    // the editor is to act on it.
    bool pressed(int key, int repeat);
    void released(int key);

    // `key` has just ended something outside the editor. `heldNow` is its
    // polled state, which can run ahead of the events still to be delivered.
    void ignoreUntilReleased(int key, bool heldNow);

    // Keys whose repeats are never acted on.
    void actOncePerPress(int key) { oncePerPress.insert(key); }

private:
    std::set<int> held;
    std::set<int> ignored;
    std::set<int> oncePerPress;
};
