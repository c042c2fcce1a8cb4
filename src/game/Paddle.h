#pragma once

#include "game/Vector3.h"

struct Paddle {
    // Maps the mouse over the window onto the play field and keeps the paddle
    // clear of the walls. Pixels, origin top left.
    void followMouse(int mouseX, int mouseY, int windowWidth, int windowHeight);
    // The pointer position that followMouse maps onto where the paddle
    // stands, to the nearest pixel: a pointer brought there moves nothing.
    void pointerOver(int windowWidth, int windowHeight, int &mouseX, int &mouseY) const;

    Vector3 position;  // z is always 0
    Vector3 halfSize;  // (0, 0, 0) until the first new game
};
