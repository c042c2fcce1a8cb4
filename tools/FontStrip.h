// The game's bitmap font: every printable ASCII letter in one horizontal strip for the SDK's alpha
// cutter. Each cell is the letter's advance by the full line height on a shared baseline, with an
// alpha floor so the cutter keeps the whole cell, and cells are parted by one clear column.
#pragma once

#include <string>

#include "GlyphFace.h"
#include "Raster.h"

struct FontStrip {
    Raster picture;
    std::string letters;  // in strip order, raw (escape for XML)
    int spaceLength = 0;
    int cellCount = 0;
};

// outline > 0 adds a dark rim of that many pixels behind the white letters, which keeps light
// labels readable on light buttons; the rim stays dark when the game tints the font.
FontStrip buildFontStrip(const GlyphFace &face, int outline);
