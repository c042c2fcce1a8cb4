#pragma once

#include "game/Vector3.h"

struct Ball {
    Vector3 position;   // centre
    Vector3 velocity;   // units per second
    bool held = false;  // sits on the paddle until launched
};
