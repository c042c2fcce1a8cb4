#pragma once

#include "game/Level.h"
#include "game/Vector3.h"

// The box a brick may stand in: the walls at x = +-16 and y = +-12, the end
// wall at z = 32, and 4 units clear of the paddle's plane z = 0 so that a ball
// has room to come back. The shipped sets keep to the same box.
namespace field {
constexpr float kHalfWidth = 16.0f;
constexpr float kHalfHeight = 12.0f;
constexpr float kFarWall = 32.0f;
constexpr float kPaddleClearance = 4.0f;
}  // namespace field

enum class Placement { Allowed, OutsideField, NearPaddle, Overlaps };

// Whether `brick` may join `level`: inside the field, clear of the paddle and
// of every brick already there (touching faces are fine).
Placement checkPlacement(const Level &level, const Brick &brick);

bool bricksOverlap(const Brick &a, const Brick &b);

// The first brick of `level` that the ray from `origin` along `direction`
// meets in front of it, or -1.
int firstBrickOnRay(const Level &level, const Vector3 &origin, const Vector3 &direction);
