#pragma once

#include <cmath>

// The camera's lens for a window of any shape. The game was framed for 4:3:
// a wider window keeps the vertical view and sees more at the sides, a
// narrower one keeps the 4:3 horizontal view and sees more above and below.
// Either way the whole of the 4:3 picture stays in view, undistorted.

constexpr double kFieldOfViewDegrees = 45.0;  // vertical, at 4:3 and wider
constexpr double kFramedAspect = 4.0 / 3.0;

// Width over height; a window of no size counts as 4:3.
inline double viewAspect(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0)
        return kFramedAspect;
    return static_cast<double>(windowWidth) / static_cast<double>(windowHeight);
}

// The vertical field of view in degrees for gluPerspective at this aspect.
inline double verticalFieldOfView(double aspect) {
    if (aspect >= kFramedAspect)
        return kFieldOfViewDegrees;
    const double pi = std::acos(-1.0);
    const double halfHeight = std::tan(kFieldOfViewDegrees * pi / 360.0) * kFramedAspect / aspect;
    return std::atan(halfHeight) * 360.0 / pi;
}
