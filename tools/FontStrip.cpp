#include "FontStrip.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/FontText.h"

namespace {

// Every cell pixel needs some alpha, or the cutter trims the cell to the ink.
constexpr float alphaFloor = 1.0f / 255.0f;

struct Cell {
    GlyphBitmap glyph;
    int width = 0;
    int inkOffset = 0;  // where the bitmap's left edge sits inside the cell
};

Cell cellOf(const GlyphFace &face, char32_t codePoint, int outline) {
    Cell cell;
    cell.glyph = face.render(codePoint);
    // The cell spans the advance, widened only where ink (or its rim) would be cut off.
    int inkLeft = cell.glyph.left - outline, inkRight = cell.glyph.left + cell.glyph.width + outline;
    int lo = std::min(0, inkLeft), hi = std::max(cell.glyph.advance, inkRight);
    cell.width = std::max(1, hi - lo);
    cell.inkOffset = cell.glyph.left - lo;
    return cell;
}

Raster paintStrip(const GlyphFace &face, const std::vector<Cell> &cells, int outline) {
    int height = face.lineHeight();
    int width = 0;
    for (const Cell &c : cells) {
        width += c.width + 1;
    }
    width -= 1;
    Raster picture(width, height, rgb(1, 1, 1, 0));

    int x = 0;
    for (const Cell &c : cells) {
        // Coverage of the letter in cell coordinates.
        std::vector<float> ink(static_cast<size_t>(c.width) * height, 0.0f);
        int top = face.ascender() - c.glyph.top;
        for (int gy = 0; gy < c.glyph.rows; ++gy) {
            for (int gx = 0; gx < c.glyph.width; ++gx) {
                int cx = c.inkOffset + gx, cy = top + gy;
                if (cx >= 0 && cx < c.width && cy >= 0 && cy < height) {
                    ink[static_cast<size_t>(cy) * c.width + cx] =
                        c.glyph.coverage[static_cast<size_t>(gy) * c.glyph.width + gx] / 255.0f;
                }
            }
        }
        for (int cy = 0; cy < height; ++cy) {
            for (int cx = 0; cx < c.width; ++cx) {
                float letter = ink[static_cast<size_t>(cy) * c.width + cx];
                float rim = 0.0f;
                if (outline > 0) {
                    // Soft dilation: the strongest nearby ink, fading with distance.
                    for (int dy = -outline; dy <= outline; ++dy) {
                        for (int dx = -outline; dx <= outline; ++dx) {
                            int sx = cx + dx, sy = cy + dy;
                            if (sx < 0 || sy < 0 || sx >= c.width || sy >= height) {
                                continue;
                            }
                            float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                            float fall = clamp01(outline + 0.5f - d);
                            rim = std::max(rim, ink[static_cast<size_t>(sy) * c.width + sx] * fall);
                        }
                    }
                    rim *= 0.7f;
                }
                // White over the dark rim; without a rim every pixel stays white so filtering
                // never pulls a grey fringe in from the clear ones.
                Rgba p = rgb(1, 1, 1, letter);
                if (outline > 0) {
                    float a = letter + rim * (1.0f - letter);
                    float grey = a > 0.0f ? letter / a : 0.0f;
                    p = rgb(grey, grey, grey, a);
                }
                p.a = std::max(p.a, alphaFloor);
                picture.at(x + cx, cy) = p;
            }
        }
        x += c.width + 1;
    }
    return picture;
}

}  // namespace

FontStrip buildFontStrip(const GlyphFace &face, int outline, FontCodePage page) {
    FontStrip strip;
    const std::vector<FontLetter> &letters = fontLetters(page);
    const std::vector<size_t> runs = fontLetterRuns();
    for (size_t run = 0; run + 1 < runs.size(); ++run) {
        std::vector<Cell> cells;
        for (size_t i = runs[run]; i < runs[run + 1]; ++i) {
            cells.push_back(cellOf(face, letters[i].codePoint, outline));
            strip.letters.push_back(static_cast<char>(letters[i].glyph));
        }
        strip.cellCount += static_cast<int>(cells.size());
        strip.pictures.push_back(paintStrip(face, cells, outline));
    }
    strip.spaceLength = face.render(U' ').advance;
    return strip;
}
