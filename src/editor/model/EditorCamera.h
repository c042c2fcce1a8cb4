#pragma once

#include "game/Camera.h"
#include "game/Vector3.h"

// The game's camera, as the editor uses it: it follows the mouse as it
// follows the paddle in play, so a pixel of the window gives a ray into the
// box through the very lens the frame is drawn with.
struct EditorCamera : Camera {
    Vector3 target;  // where the paddle would be: the eye looks through it down the box

    // The camera for a mouse position over a window of the given size.
    static EditorCamera following(int mouseX, int mouseY, int windowWidth, int windowHeight);
};

// Where a ray from `origin` along `direction` meets the plane z = `z`; false
// when it runs parallel or away from it.
bool meetPlane(const Vector3 &origin, const Vector3 &direction, float z, Vector3 &point);
