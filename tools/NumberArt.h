// Score wheel pictures: picture p shows digit p / 10 rolled (p mod 10) tenths of the way to the
// next digit, and 9 rolls on to 0, so stepping p by one turns the wheel smoothly.
#pragma once

#include <vector>

#include "GlyphFace.h"
#include "Raster.h"

class OdometerStrip {
public:
    static constexpr int pictureCount = 100;

    // width x (2 * width) pictures; the digits are drawn with `digitFont` (any size: it is
    // re-rendered to fit).
    OdometerStrip(const std::string &ttfPath, int width);
    bool ok() const { return !strip.empty(); }
    Raster picture(int p) const;

private:
    static constexpr int oversample = 4;
    int width;
    int stripWidth = 0, cellHeight = 0;  // in oversampled pixels
    std::vector<float> strip;            // digit coverage, the wheel's column only
};
