#pragma once

#include "game/Vector3.h"

struct Paddle {
    // Maps the mouse over the window onto the play field and keeps the paddle
    // clear of the walls. Pixels, origin top left.
    void followMouse(int mouseX, int mouseY, int windowWidth, int windowHeight);
    // The pointer position that followMouse maps onto where the paddle
    // stands, to the nearest pixel: a pointer brought there moves nothing.
    void pointerOver(int windowWidth, int windowHeight, int &mouseX, int &mouseY) const;
    // Moves by (dx, dy) field units (keys, a pad), clear of the walls.
    void moveBy(float dx, float dy);

    Vector3 position;  // z is always 0
    Vector3 halfSize;  // (0, 0, 0) until the first new game
    // How far the paddle goes for the pointer's travel: 1 sweeps twice the box
    // across the window, 0.5 just the box (the player's "Mouse Speed").
    float mouseSpeed = 1.0f;

    // The pointer followMouse was last given, and the window and speed it
    // mapped through: a replay keeps a pointer's few pixels where it can,
    // rather than the paddle's floats.
    struct Pointer {
        int x = 0, y = 0, windowWidth = 1, windowHeight = 1;
        float mouseSpeed = 1.0f;
        bool given = false;
    };
    Pointer lastPointer;

private:
    void placeClear(float x, float y);
};
