#pragma once

#include "game/BrickColour.h"
#include "game/Vector3.h"

enum BrickState { Gone = 0, Breaking = 1, Standing = 2 };

struct Brick {
    static constexpr int kFullHealth = 7;
    static constexpr float kBreakSeconds = 2.0f;

    Brick() = default;
    Brick(const Vector3 &position, const Vector3 &size, int colour, int strength);

    void hit();
    void advance(float step);

    Vector3 position;      // centre
    Vector3 size;          // half-extents
    Vector3 displaySize;   // half-extents in force this frame (drawing and collision)
    int state = Standing;  // BrickState
    int colour = Blue;     // BrickColour
    int strength = 0;      // hit points one hit removes; <= 0 is indestructible
    int health = kFullHealth;
    float breakTime = 0.0f;
};
