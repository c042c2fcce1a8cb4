#pragma once

#include "game/Arcade.h"

// What the Arcade rules add to a frame: the falling capsules, the effects
// and their time left, and whether held balls wait for the click that
// launches them. `state` is null in a Classic game and in the attract phase.
struct ArcadeView {
    const ArcadeState *state = nullptr;
    bool waitingForClick = false;
};
