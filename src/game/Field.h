#pragma once

#include "game/Vector3.h"

// The box the game is played in, and the paddle that closes it. The rules, the
// walls and their shadows, the aim lines, the editor's placement and the
// mouse's reach all read these: a box of another size changes here alone.
namespace field {

// The side walls at x = +-16, floor and ceiling at y = +-12.
constexpr float kHalfWidth = 16.0f;
constexpr float kHalfHeight = 12.0f;
// The end wall faces the player at z = 32; the side walls run on as far behind
// the paddle, out of sight of the camera.
constexpr float kFarWall = 32.0f;
constexpr float kWallsBehind = -32.0f;
// The paddle moves in the plane z = 0.
constexpr float kPaddlePlane = 0.0f;
// Bricks keep this far off the paddle's plane, so that a ball has room to
// come back.
constexpr float kPaddleClearance = 4.0f;
// The paddle's half-extents from the first new game on.
constexpr Vector3 kPaddleHalfSize{1.0f, 1.0f, 0.5f};
constexpr float kBallRadius = 0.4f;

// The part of the box in front of the paddle, as a centre and half-extents:
// what the aim lines are cast against.
constexpr Vector3 kPlayBoxCentre{0.0f, 0.0f, (kPaddlePlane + kFarWall) / 2.0f};
constexpr Vector3 kPlayBoxHalfExtents{kHalfWidth, kHalfHeight, (kFarWall - kPaddlePlane) / 2.0f};

}  // namespace field
