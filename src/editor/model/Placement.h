#pragma once

#include "game/Field.h"
#include "game/Level.h"
#include "game/Vector3.h"

enum class Placement { Allowed, OutsideField, NearPaddle, Overlaps };

// Whether `brick` may join `level`: inside the field, the paddle clearance
// away from the paddle's plane and clear of every brick already there
// (touching faces are fine). The shipped sets keep to the same box.
Placement checkPlacement(const Level &level, const Brick &brick);

bool bricksOverlap(const Brick &a, const Brick &b);

// The first brick of `level` that the ray from `origin` along `direction`
// meets in front of it, or -1.
int firstBrickOnRay(const Level &level, const Vector3 &origin, const Vector3 &direction);
