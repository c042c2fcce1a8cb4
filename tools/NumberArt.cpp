#include "NumberArt.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells of the strip from top: 9 0 1 ... 9 0 1 2, so every window has a digit above and below.
constexpr int stripCells = 13;
int digitOfCell(int cell) {
    return (cell + 9) % 10;
}

// The wheel is the middle half of the picture: pictures are drawn twice as wide as their spacing
// and overlap by half, so the wheels stand side by side.
constexpr float wheelLeft = 0.25f, wheelRight = 0.75f;

}  // namespace

OdometerStrip::OdometerStrip(const std::string &ttfPath, int pictureWidth) : width(pictureWidth) {
    // One cell is the picture's width tall: the window shows a digit and half of each neighbour.
    cellHeight = width * oversample;
    stripWidth = static_cast<int>(std::lround((wheelRight - wheelLeft) * width)) * oversample;
    int digitHeight = static_cast<int>(cellHeight * 0.56f);
    GlyphFace face;
    // DejaVu's digits stand about 0.73 em tall.
    if (!face.open(ttfPath, static_cast<int>(digitHeight / 0.73f))) {
        return;
    }
    strip.assign(static_cast<size_t>(stripWidth) * cellHeight * stripCells, 0.0f);
    for (int cell = 0; cell < stripCells; ++cell) {
        GlyphBitmap g = face.render(static_cast<char32_t>('0' + digitOfCell(cell)));
        int x0 = (stripWidth - g.width) / 2;
        int y0 = cell * cellHeight + (cellHeight - g.rows) / 2;
        for (int y = 0; y < g.rows; ++y) {
            for (int x = 0; x < g.width; ++x) {
                int sx = x0 + x, sy = y0 + y;
                if (sx >= 0 && sx < stripWidth) {
                    strip[static_cast<size_t>(sy) * stripWidth + sx] =
                        g.coverage[static_cast<size_t>(y) * g.width + x] / 255.0f;
                }
            }
        }
    }
}

Raster OdometerStrip::picture(int p) const {
    int height = 2 * width;
    Raster out(width, height, rgb(0, 0, 0, 0));
    int digit = p / 10, tenths = p % 10;
    // Window top, in oversampled strip rows: centred on the digit's cell, moved on by the tenths.
    float windowTop = (digit + 0.5f + tenths / 10.0f) * cellHeight;
    int columnLeft = static_cast<int>(std::lround(wheelLeft * width));
    int columnWidth = stripWidth / oversample;
    for (int y = 0; y < height; ++y) {
        // Cylinder shading: the wheel turns away from the eye toward its top and bottom.
        float t = (y + 0.5f) / height;
        float facing = std::sin(t * 3.14159265f);
        // The neighbouring digits sink into shadow, so the middle one reads at a glance.
        float shade = 0.06f + 0.94f * std::pow(facing, 1.7f);
        for (int x = 0; x < columnWidth; ++x) {
            float ink = 0.0f;
            for (int j = 0; j < oversample; ++j) {
                int sy = static_cast<int>(windowTop) + y * oversample + j;
                for (int i = 0; i < oversample; ++i) {
                    ink += strip[static_cast<size_t>(sy) * stripWidth + x * oversample + i];
                }
            }
            ink /= oversample * oversample;
            float across = (x + 0.5f) / columnWidth;
            float round = 0.8f + 0.2f * std::sin(across * 3.14159265f);
            Rgba face = lerp(rgb(0.08f, 0.08f, 0.1f), rgb(1.0f, 0.98f, 0.92f), ink);
            face = scaled(face, shade * round);
            // Metal rims on both sides of the wheel.
            float rim = std::min(across, 1.0f - across) * columnWidth;
            if (rim < 1.5f && columnWidth >= 12) {
                face = scaled(rgb(0.6f, 0.62f, 0.66f), shade);
            }
            face.a = 1.0f;
            out.at(columnLeft + x, y) = face;
        }
    }
    return out;
}
