#pragma once

#include <vector>

#include "game/Ball.h"
#include "game/Brick.h"
#include "game/Vector3.h"

// Where a flying ball is heading: the point where its straight path first
// leaves the play field or meets a standing brick. No OpenGL here.

// The end of the ball's aim line: where it leaves the box in front of the
// paddle, replaced by any standing brick hit strictly nearer to the ball.
// False when the path meets neither (e.g. a ball that is nearly at rest).
// Unlike the balls' contacts, the casts let a point count as on a face up to
// 1/128 outside it: the slab point of a face can land a rounding step outside
// that very face, and an exact test then drops the true exit, which made aim
// lines vanish for single frames.
bool findAimLineEnd(const Ball &ball, const std::vector<Brick> &bricks, Vector3 &end);

// White, or for a ball approaching in the near half of the field, reddening
// from (1, 1, 1) at z = 16 to (1, 0, 0) at the paddle plane.
Vector3 aimLineColour(const Ball &ball);

// Whether the line ends on the paddle plane and gets the cross marker. The
// cast puts a near-face exit only within rounding of z = 0, so this takes the
// game's 1/128 tolerance instead of an exact comparison.
bool endsOnPaddlePlane(const Vector3 &end);
