#pragma once

#include "game/Vector3.h"

struct Ball {
    Vector3 position;   // centre
    Vector3 velocity;   // units per second
    bool held = false;  // sits on the paddle until launched
    // Play seconds since it last touched a breakable brick (or sat on the
    // paddle): a ball in a loop among steel, walls and a paddle left still is
    // nudged when this runs long.
    float sinceUsefulContact = 0.0f;
};
