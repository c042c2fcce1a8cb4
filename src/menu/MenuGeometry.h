#pragma once

#include "game/ScreenModes.h"

// Where a menu item stands on screen, worked out from numbers alone so that it
// can be checked without a window or a font. W and H are the window's client
// size, w and h the label's size in pixels at the font's current scale.

// Left, top, right, bottom in window pixels, origin top left, y down.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// H times the item's height fraction, in double precision: a float product
// would round differently at fractions like 0.7 and move a box by a pixel.
inline double menuItemCentreY(int windowHeight, float yFraction) {
    return static_cast<double>(windowHeight) * static_cast<double>(yFraction);
}

// The label's rectangle: its size plus a pixel each side, centred on the item.
// Odd sizes lose their half pixel (integer division on purpose).
inline PixelRect menuTextBox(int windowWidth, int windowHeight, int textWidth, int textHeight,
                             float yFraction) {
    const double centreY = menuItemCentreY(windowHeight, yFraction);
    PixelRect box;
    box.left = windowWidth / 2 - textWidth / 2 - 1;
    box.right = windowWidth / 2 + textWidth / 2 + 1;
    box.top = static_cast<int>(centreY - (textHeight / 2) - 1);
    box.bottom = static_cast<int>(centreY + (textHeight / 2) + 1);
    return box;
}

// The button: three quarters of the label's size each side of the same centre.
inline PixelRect menuButtonBox(int windowWidth, int windowHeight, int textWidth, int textHeight,
                               float yFraction) {
    const double centreY = menuItemCentreY(windowHeight, yFraction);
    PixelRect box;
    box.left = windowWidth / 2 - (3 * textWidth) / 4 - 1;
    box.right = windowWidth / 2 + (3 * textWidth) / 4 + 1;
    box.top = static_cast<int>(centreY - (3 * textHeight) / 4 - 1);
    box.bottom = static_cast<int>(centreY + (3 * textHeight) / 4 + 1);
    return box;
}

// Strictly inside: a point on an edge belongs to no button, so two buttons
// that merely touch never both take a click.
inline bool pixelRectContains(const PixelRect &box, int x, int y) {
    return box.left < x && x < box.right && box.top < y && y < box.bottom;
}

// The help text's rectangle: the middle three quarters of the window's 4:3
// middle, so that on a wide screen the lines keep the length they have in a
// window.
inline PixelRect helpTextRect(int windowWidth, int windowHeight) {
    const int width = fourThirdsWidth({windowWidth, windowHeight});
    const int left = (windowWidth - width) / 2;
    return {left + width / 8, windowHeight / 8, left + (7 * width) / 8, (7 * windowHeight) / 8};
}
