#pragma once

#include "game/Vector3.h"

// The one camera of the game: where the eye is, where it looks and its lens.
// The 3D frame is drawn through it, the editor's clicks are turned into rays
// through it and the sound's listener stands at its eye, so the three cannot
// drift apart.
//
// The lens for a window of any shape: the game was framed for 4:3. A wider
// window keeps the vertical view and sees more at the sides, a narrower one
// keeps the 4:3 horizontal view and sees more above and below. Either way the
// whole of the 4:3 picture stays in view, undistorted.

constexpr double kFieldOfViewDegrees = 45.0;  // vertical, at 4:3 and wider
constexpr double kFramedAspect = 4.0 / 3.0;

// Width over height; a window of no size counts as 4:3.
double viewAspect(int windowWidth, int windowHeight);

// The vertical field of view in degrees for gluPerspective at this aspect.
double verticalFieldOfView(double aspect);

// What gluPerspective takes for a window.
struct Lens {
    double fieldOfView = kFieldOfViewDegrees;  // vertical, degrees
    double aspect = kFramedAspect;
    double nearClip = 0.1;
    double farClip = 2048.0;
};

Lens lensFor(int windowWidth, int windowHeight);

// Where the picture stands in the window: scaled about the window's centre,
// then moved up, in normalised device units (the window is -1 to 1 each way).
// The game's view is 1 and 0; the editor fits the box into the room its
// panels leave.
struct Framing {
    float scale = 1.0f;
    float raise = 0.0f;
};

// The eye behind the paddle, looking down the box with +y up.
struct Camera {
    Vector3 eye;
    Vector3 lookAt;
    Framing framing = {};  // the editor's; the game draws with none

    // The camera of a frame: the eye follows the paddle only part of the way,
    // so the box swings a little as the paddle moves; it looks at the end
    // wall straight ahead of the paddle.
    static Camera following(const Vector3 &paddlePosition);

    // The ray from the eye through the centre of pixel (x, y) of a window of
    // the given size (origin top left), through this camera's lens; not
    // normalised.
    Vector3 rayThrough(int x, int y, int windowWidth, int windowHeight) const;

    // Where `point` is drawn, in normalised device units (x right, y up, the
    // window's edges at -1 and 1), through the lens and the framing; false
    // when it is not in front of the eye.
    bool project(const Vector3 &point, int windowWidth, int windowHeight, float &ndcX, float &ndcY) const;
};
