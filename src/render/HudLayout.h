#pragma once

#include "game/ScreenModes.h"

// Where the head-up display puts things, in window pixels (origin top left, y
// down; right and bottom exclusive like CL_Rect). No SDK here.

struct HudRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

constexpr int kWheelPictureCount = 100;

// The layout unit: a thirty-second of the width of the window's 4:3 middle
// (of the whole window when it is 4:3), so that on a wide screen the wheels
// and lives keep the size they have in a window of the same height.
inline int hudUnit(int windowWidth, int windowHeight) {
    return fourThirdsWidth({windowWidth, windowHeight}) / 32;
}

// Wheel picture k from the left (k = 0 shows the most significant wheel). Each
// is two units wide but they advance by one, overlapping by half. On a screen
// wider than 4:3 the row moves right with the window's right edge.
inline HudRect wheelRect(int k, int unit, int windowWidth, int windowHeight) {
    const int left = windowWidth - fourThirdsWidth({windowWidth, windowHeight});
    return {left + 23 * unit + k * unit, 0, left + 25 * unit + k * unit, 4 * unit};
}

// The top wheel never carries, so from 100,000,000 points on its position runs
// past the last picture; it stays on 9 rather than reading outside the set.
inline int wheelPicture(int position) {
    return position < 0 ? 0 : (position >= kWheelPictureCount ? kWheelPictureCount - 1 : position);
}

// Life i, counted upward from the bottom-right corner.
inline HudRect lifeRect(int i, int unit, int windowWidth, int windowHeight) {
    return {windowWidth - unit, windowHeight - unit - i * unit, windowWidth, windowHeight - i * unit};
}

// Text of the given size centred on the bottom edge.
inline HudRect levelTextRect(int textWidth, int textHeight, int windowWidth, int windowHeight) {
    return {(windowWidth - textWidth) / 2, windowHeight - textHeight, (windowWidth + textWidth) / 2,
            windowHeight};
}
