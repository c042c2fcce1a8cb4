#pragma once

#include <cstddef>

#include "game/KeySteering.h"

// A game controller in the one layout every pad is mapped to (A, B, Start,
// d-pad, shoulders, left stick), turned into what the keyboard would do: the buttons into
// key presses, so the menus (and whatever else reads the keys) work with the
// pad unchanged, and the d-pad and the stick into steering. Pure: the pad's
// own library stays at the edge.

enum class PadButton {
    A,
    B,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftShoulder,
    RightShoulder,
    Other
};

// The key a button stands for.
enum class PadKey {
    Nothing,
    Up,
    Down,
    Left,
    Right,
    Pick,  // Return: picks in the menus, launches in play
    Back,  // BackSpace: goes back in the menus, never opens them
    Menu,  // Escape: opens and closes the menus
    // The shoulders slow a watched replay down and speed it up, as Left and
    // Right do there; elsewhere they stand for no key (in play Left and Right
    // would nudge the paddle, and in the name question move its cursor).
    Slower,
    Faster,
};

PadKey padKeyOf(PadButton button);

// The key a pad's press stands for where it is delivered: while a replay is
// watched or elsewhere (Nothing for a press that does nothing there).
PadKey padKeyWhere(PadKey key, bool watchingReplay);

// A stick axis read as -32768..32767, to -1..1 with a dead zone at rest and
// the full value at the edge; axes read downwards are turned by the caller.
float stickValue(int raw);

// The stick also walks the menus: a tilt past the half way is one press of
// the arrow it points to, and the next needs the stick nearly back at rest.
class StickPresses {
public:
    static constexpr float kPress = 0.5f;
    static constexpr float kRelease = 0.25f;
    // Given the stick's up value this frame, the press it makes, if any.
    PadKey next(float up);

private:
    int armed = 0;  // -1 or +1 while a tilt has pressed and not come back
};

// One frame of the pad as the game reads it.
struct PadFrame {
    static constexpr std::size_t kMaxPresses = 16;
    PadKey presses[kMaxPresses] = {};
    std::size_t pressCount = 0;
    PadSteering steering;
    // The stick's tilt as an arrow press, for the menus alone: in play the
    // stick steers by itself.
    PadKey stickPress = PadKey::Nothing;

    void press(PadKey key) {
        if (key != PadKey::Nothing && pressCount < kMaxPresses) {
            presses[pressCount++] = key;
        }
    }
};
