#pragma once

#include "game/Vector3.h"

struct Ball {
    Vector3 position;   // centre
    Vector3 velocity;   // units per second
    bool held = false;  // sits on the paddle until launched
    // Play seconds since it last touched the paddle or a breakable brick: a
    // ball caught in a loop among steel and walls is nudged when this runs long.
    float sinceUsefulContact = 0.0f;
};
