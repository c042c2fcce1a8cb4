#pragma once

#include <vector>

#include "game/Ball.h"
#include "game/Brick.h"
#include "game/Vector3.h"

// Where a flying ball is heading: the point where its straight path first
// leaves the play field or meets a standing brick. No OpenGL here.

// The box the aim lines are cast against: the field from the paddle plane
// (z = 0) to the end wall.
extern const Vector3 kFieldBoxCentre;
extern const Vector3 kFieldBoxHalfExtents;

// The nearest point at or beyond the origin where the ray meets a face of the
// box, by the slab computation of CollisionBox::castRay: per axis, only when
// the direction component exceeds 1/128 in magnitude, both slab parameters;
// parameters >= 0 whose point lies in the box are candidates; the nearest wins.
// Unlike castRay, a candidate counts as in the box up to 1/128 outside it:
// the slab point of a face can land a rounding step outside that very face,
// and castRay then drops the true exit, which made aim lines vanish for
// single frames.
bool castAimRay(const Vector3 &centre, const Vector3 &halfExtents, const Vector3 &origin,
                const Vector3 &direction, Vector3 &hitPoint);

// The end of the ball's aim line: the field exit, replaced by any standing
// brick hit strictly nearer to the ball. False when the path meets neither
// (e.g. a ball that is nearly at rest).
bool findAimLineEnd(const Ball &ball, const std::vector<Brick> &bricks, Vector3 &end);

// White, or for a ball approaching in the near half of the field, reddening
// from (1, 1, 1) at z = 16 to (1, 0, 0) at the paddle plane.
Vector3 aimLineColour(const Ball &ball);

// Whether the line ends on the paddle plane and gets the cross marker. The
// cast puts a near-face exit only within rounding of z = 0, so this takes the
// game's 1/128 tolerance instead of an exact comparison.
bool endsOnPaddlePlane(const Vector3 &end);
