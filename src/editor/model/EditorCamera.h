#pragma once

#include "game/Vector3.h"

// The game's camera, as the editor uses it: it follows the mouse as it
// follows the paddle in play, and a pixel of the window gives a ray into the
// box. Matches the frame's projection (render/Projection.h, any window shape)
// and its eye (a quarter and a half of the way after the target).
struct EditorCamera {
    Vector3 target;  // where the paddle would be: the eye looks through it down the box
    Vector3 eye;

    // The camera for a mouse position over a window of the given size.
    static EditorCamera following(int mouseX, int mouseY, int windowWidth, int windowHeight);

    // The ray through pixel (x, y): from the eye, not normalised.
    Vector3 rayThrough(int x, int y, int windowWidth, int windowHeight) const;
};

// Where a ray from `origin` along `direction` meets the plane z = `z`; false
// when it runs parallel or away from it.
bool meetPlane(const Vector3 &origin, const Vector3 &direction, float z, Vector3 &point);
