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

// Where the help text goes: the help rectangle, its top lowered below
// `clearAbove` (the score wheels' bottom edge) and its bottom raised above
// `clearBelow` (the top of the Back button), each with a small gap, so that in
// play the text runs over neither.
inline PixelRect helpTextArea(int windowWidth, int windowHeight, int clearAbove, int clearBelow) {
    PixelRect area = helpTextRect(windowWidth, windowHeight);
    const int gap = windowHeight / 60;
    if (area.top < clearAbove + gap) {
        area.top = clearAbove + gap;
    }
    if (area.bottom > clearBelow - gap) {
        area.bottom = clearBelow - gap;
    }
    return area;
}

// A line of small print under a page's lowest button: centred across the
// window and in the middle of the strip between that button's foot
// (`clearBelow`) and the window's, so it touches neither.
inline PixelRect footLineBox(int windowWidth, int windowHeight, int clearBelow, int textWidth,
                             int textHeight) {
    PixelRect box;
    box.left = windowWidth / 2 - textWidth / 2;
    box.right = box.left + textWidth;
    box.top = clearBelow + (windowHeight - clearBelow - textHeight) / 2;
    box.bottom = box.top + textHeight;
    return box;
}

// How tall that line may be: three quarters of the strip, so a gap stays
// above and below it.
inline int footLineRoom(int windowHeight, int clearBelow) {
    return (windowHeight - clearBelow) * 3 / 4;
}

// Row `index` of `rows` equal rows that share `area` from its top down; the
// last takes what the division leaves over.
inline PixelRect tableRow(const PixelRect &area, int rows, int index) {
    const int height = rows > 0 ? (area.bottom - area.top) / rows : 0;
    PixelRect row = area;
    row.top = area.top + index * height;
    row.bottom = index == rows - 1 ? area.bottom : row.top + height;
    return row;
}

// The largest font scale, from `scale` down in steps of a tenth, at which
// text measures no more than `room` (its height or width, as `measure(scale)`
// gives it); a quarter of `scale` at the least, so that a tiny window still
// shows letters.
template <class Measure>
float scaleToFit(float scale, int room, Measure measure) {
    const float smallest = scale / 4.0f;
    while (scale > smallest && measure(scale) > room) {
        scale = scale * 0.9f < smallest ? smallest : scale * 0.9f;
    }
    return scale;
}

// The screen mode the resolution page marks as in force: in a window, the
// mode of the window's own size, as a run on a small screen opens smaller
// than the choice; in full screen, or at a size of no mode, the choice.
inline int screenModeInForce(ScreenSize window, bool fullscreen, int chosen) {
    if (!fullscreen) {
        for (int mode = 0; mode < kScreenModeCount; ++mode) {
            const ScreenSize size = screenModeSize(mode);
            if (size.width == window.width && size.height == window.height) {
                return mode;
            }
        }
    }
    return chosen;
}
