// The game's bitmap font: every glyph of the game's font text (game/FontText.h) in horizontal
// strips for the SDK's alpha cutter, one strip per run of letters, so the ASCII strip is the same
// whatever joins it and no strip outgrows an old card's texture size. Each cell is the letter's
// advance by the full line height on a shared baseline, with an alpha floor so the cutter keeps
// the whole cell, and cells are parted by one clear column.
#pragma once

#include <string>
#include <vector>

#include "GlyphFace.h"
#include "Raster.h"
#include "game/FontText.h"

struct FontStrip {
    std::vector<Raster> pictures;  // one per run, in order
    std::string letters;           // glyph bytes in strip order, raw (escape for XML)
    int spaceLength = 0;
    int cellCount = 0;
};

// outline > 0 adds a dark rim of that many pixels behind the white letters, which keeps light
// labels readable on light buttons; the rim stays dark when the game tints the font.
// `page` chooses what the bytes 0xa0-0xff draw (game/FontText.h); the other runs are the same
// pictures on either page.
FontStrip buildFontStrip(const GlyphFace &face, int outline, FontCodePage page = FontCodePage::Western);
